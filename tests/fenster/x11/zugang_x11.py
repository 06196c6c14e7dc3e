#!/usr/bin/python3
"""Reads the running Quendal window on the AT-SPI bus as a screen reader does (pyatspi) and checks,
on both pages:
- every control that takes the focus and is shown has a name;
- every command (the picture buttons) has a name and a key binding;
- the run of text attributes of every single-line text field, wherever it is asked, covers the
  field's whole text: a screen reader says the line as these runs make it up;
- no column header is a bare number, and the result table's rows are the people, its heading
  row being its header;
- a key that changes the period choice tells of no focus anywhere else (the closed calendars of
  the date pickers claimed it), a move in the amount grid tells of the cell that gets the focus,
  headed by its column, and Tab into a list tells of its current entry; a line marked with Ctrl+M
  says "jeden Monat" after the text of its cells;
- the amount grid is labelled by the name of the person whose amounts it holds, the hints beside
  it read as one line, and the proposal by its payment lines, however the memo wraps them;
- Delete on a row tells of the cell that is then current;
- an empty field reached with Tab (the bank account's holder) tells of its focus first and is
  described by its default, the grey name it shows;
- Ctrl+I in the list "Nicht dabei" includes the entry that the list told of, also when Tab left it
  unselected;
- the dialog "Frühere Abrechnungen" (Ctrl+G) names its controls, reads each kept month as its
  sentence and tells of it as the arrows move, and reads the chosen month's details by lines.
Keys go to the program through xdotool. Prints what it read; exits with 1 on the first finding.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BEFEHLE = {
    "Beenden": "Ctrl+Q",
    "Eingaben löschen": "Ctrl+L",
    "Jemand in die Liste aufnehmen": "Ctrl+N",
    "Jemand fliegt raus aus der Liste": "Ctrl+R",
    "Drucken": "Ctrl+P",
    "Abrechnung abschließen": "Ctrl+T",
    "Hilfe anzeigen": "F1",
    "Jemanden in die Abrechnung einbeziehen": "Ctrl+I",
    "Jemanden aus der Abrechnung herausnehmen": "Ctrl+H",
}
# Cells and entries are what the controls show, not controls: an empty cell has no text.
INHALTE = (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_COLUMN_HEADER)


def fehler(text):
    print("FAILED: " + text)
    sys.exit(1)


def warten(sekunden):
    """Lets the bus deliver its events for a while."""
    kontext = GLib.MainContext.default()
    ende = time.time() + sekunden
    while time.time() < ende:
        while kontext.pending():
            kontext.iteration(False)
        time.sleep(0.02)


def programm():
    ende = time.time() + 30
    while time.time() < ende:
        for anwendung in pyatspi.Registry.getDesktop(0):
            if anwendung is not None and anwendung.name == "quendal":
                return anwendung
        time.sleep(0.2)
    fehler("Quendal did not show up on the AT-SPI bus")


def alle(objekt):
    yield objekt
    for index in range(objekt.childCount):
        kind = objekt.getChildAtIndex(index)
        if kind is not None:
            yield from alle(kind)


def zustand(objekt, art):
    return objekt.getState().contains(art)


def zahl(text):
    return text.strip().lstrip("-").replace(",", "").isdigit()


def beschreiben(objekt):
    return "%s %r" % (objekt.getRoleName(), objekt.name)


def tasten(*namen):
    subprocess.run(["xdotool", "key", "--delay", "80", *namen], check=True)
    warten(0.6)


def zeile(objekt, stelle):
    """The line of an object's text at the offset, as a screen reader asks for it."""
    text, _, _ = objekt.queryText().getTextAtOffset(stelle, pyatspi.TEXT_BOUNDARY_LINE_START)
    return text.rstrip("\n")


def fenster_fokus():
    """The program's window takes the focus again, as a window manager gives it back after a
    dialog."""
    subprocess.run(["xdotool", "windowfocus", os.environ["QUENDAL_FENSTER"]], check=False)
    warten(0.6)


def listeneintraege(anwendung, name):
    liste = next(o for o in alle(anwendung) if o.getRole() == pyatspi.ROLE_LIST and o.name == name)
    return [liste.getChildAtIndex(i).name for i in range(liste.childCount)]


def textfelder_pruefen(anwendung):
    """Every single-line text field, shown or not, reads its whole text in one attribute run: at
    its start, its middle, its last character and the caret's place after it."""
    felder = [o for o in alle(anwendung)
              if o.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT)
              and not zustand(o, pyatspi.STATE_MULTI_LINE)]
    if len(felder) < 7:
        fehler("only %d single-line text fields on the bus" % len(felder))
    for feld in felder:
        text = feld.queryText()
        ganz = text.getText(0, -1)
        laenge = text.characterCount
        print("  text %r reads %r" % (feld.name, ganz))
        for stelle in sorted({0, laenge // 2, max(laenge - 1, 0), laenge}):
            _, anfang, ende = text.getAttributeRun(stelle, False)
            gelesen = text.getText(anfang, ende)
            if gelesen != ganz:
                fehler("text %r reads %r of %r (the attribute run at offset %d is %d to %d)"
                       % (feld.name, gelesen, ganz, stelle, anfang, ende))


def seite_pruefen(anwendung, seite):
    gezeigt = [o for o in alle(anwendung) if zustand(o, pyatspi.STATE_SHOWING)]
    stopps = [o for o in gezeigt
              if zustand(o, pyatspi.STATE_FOCUSABLE) and o.getRole() not in INHALTE]
    if len(stopps) < 8:
        fehler("%s: only %d controls take the focus" % (seite, len(stopps)))
    for objekt in stopps:
        name = objekt.name.strip()
        print("  %s" % beschreiben(objekt))
        if not name or zahl(name):
            fehler("%s: a control without a name: %s" % (seite, beschreiben(objekt)))

    knoepfe = [o for o in gezeigt if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name in BEFEHLE]
    erwartet = len(BEFEHLE) if seite == "Eingaben" else len(BEFEHLE) - 2
    if len(knoepfe) != erwartet:
        fehler("%s: %d commands shown, not %d" % (seite, len(knoepfe), erwartet))
    for knopf in knoepfe:
        handlung = knopf.queryAction()
        tasten_ = [handlung.getKeyBinding(i) for i in range(handlung.nActions)]
        print("  command %r: %s" % (knopf.name, tasten_))
        if BEFEHLE[knopf.name] not in tasten_:
            fehler("%s: the command %r does not give its key %s: %s"
                   % (seite, knopf.name, BEFEHLE[knopf.name], tasten_))

    tabellen = [o for o in gezeigt if o.getRole() == pyatspi.ROLE_TABLE]
    if not tabellen:
        fehler("%s: no table shown" % seite)
    for tabelle in tabellen:
        inhalt = tabelle.queryTable()
        koepfe = []
        for spalte in range(inhalt.nColumns):
            kopf = inhalt.getColumnHeader(spalte)
            koepfe.append(kopf.name if kopf is not None else None)
        print("  table %r: %d rows, headers %s" % (tabelle.name, inhalt.nRows, koepfe))
        for kopf in koepfe:
            if not kopf or zahl(kopf):
                fehler("%s: table %r has the column header %r" % (seite, tabelle.name, kopf))
        for kind in alle(tabelle):
            if kind.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER and zahl(kind.name):
                fehler("%s: table %r has a header %r" % (seite, tabelle.name, kind.name))
    return tabellen


def main():
    anwendung = programm()
    warten(1)
    print("page Eingaben:")
    seite_pruefen(anwendung, "Eingaben")
    print("text fields:")
    textfelder_pruefen(anwendung)

    # A key that changes the period choice leaves the focus where it is.
    fokus = []
    pyatspi.Registry.registerEventListener(
        lambda e: fokus.append(e.source) if e.detail1 else None, "object:state-changed:focused")
    wahl = next(o for o in alle(anwendung) if o.getRole() == pyatspi.ROLE_COMBO_BOX)
    wahl.queryComponent().grabFocus()
    warten(0.6)
    if not zustand(wahl, pyatspi.STATE_FOCUSED):
        fehler("the period choice did not take the focus")
    wert = wahl.queryText().getText(0, -1)
    print("period choice %r reads %r" % (wahl.name, wert))
    if wert != "Ganzer Monat":
        fehler("the period choice reads %r" % wert)
    fokus.clear()
    tasten("Down")
    fremd = [beschreiben(o) for o in fokus if o != wahl]
    if fremd:
        fehler("changing the period moved the focus for the screen reader to %s" % fremd)
    print("period choice now reads %r, the focus stayed" % wahl.queryText().getText(0, -1))
    tasten("Up")

    # A move in the amount grid tells of the cell, headed by its column.
    raster = next(o for o in alle(anwendung)
                  if o.getRole() == pyatspi.ROLE_TABLE and zustand(o, pyatspi.STATE_SHOWING))
    raster.queryComponent().grabFocus()
    warten(0.6)
    fokus.clear()
    tasten("Down")
    zellen = [o for o in fokus if o.getRole() == pyatspi.ROLE_TABLE_CELL]
    if not zellen:
        fehler("Down in the amount grid told of no cell: %s" % [beschreiben(o) for o in fokus])
    inhalt = raster.queryTable()
    spalte = inhalt.getColumnAtIndex(zellen[-1].getIndexInParent())
    kopf = inhalt.getColumnHeader(spalte).name
    print("Down in the grid: cell %r under %r" % (zellen[-1].name, kopf))
    if kopf != "Beträge" or zellen[-1].name != "3":
        fehler("Down in the grid told of the cell %r under %r" % (zellen[-1].name, kopf))

    # Ctrl+M marks the line "Jeden Monat": each of its cells says so after its text, when the
    # focus comes to it again. Ctrl+Z takes the mark back.
    tasten("ctrl+m")
    fokus.clear()
    tasten("Up", "Down")
    zellen = [o for o in fokus if o.getRole() == pyatspi.ROLE_TABLE_CELL]
    print("the marked line's cell reads %r" % (zellen[-1].name if zellen else None))
    if not zellen or zellen[-1].name != "3, jeden Monat":
        fehler("the marked line's cell told of %s" % [beschreiben(o) for o in fokus])
    tasten("ctrl+z")

    # The grid is labelled by the name of the person it shows, which a screen reader says first.
    beschriftungen = []
    for beziehung in raster.getRelationSet():
        if beziehung.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            beschriftungen += [beziehung.getTarget(i).name for i in range(beziehung.getNTargets())]
    print("the grid %r is labelled by %s" % (raster.name, beschriftungen))
    if "Anna:" not in beschriftungen:
        fehler("the amount grid does not say whose amounts they are: %s" % beschriftungen)

    # The hints are read whole, wherever the caret is.
    hinweise = next(o for o in alle(anwendung)
                    if o.getRole() == pyatspi.ROLE_TEXT and o.name == "Hinweise")
    ganz = hinweise.queryText().getText(0, -1)
    for stelle in (0, 20):
        gelesen = zeile(hinweise, stelle)
        if gelesen != ganz:
            fehler("the hints read %r at offset %d, not their whole text" % (gelesen, stelle))
    print("the hints read whole: %r" % ganz)

    # Tab from the grid into the list of the included tells of the list's current entry.
    fokus.clear()
    tasten("Tab")
    eintraege = [o.name for o in fokus if o.getRole() == pyatspi.ROLE_LIST_ITEM]
    print("Tab into the list: entry %s" % eintraege)
    if eintraege[-1:] != ["Anna"]:
        fehler("Tab into the list told of no entry: %s" % [beschreiben(o) for o in fokus])

    # The page "Ergebnisse", chosen with the page tab's action.
    reiter = next(o for o in alle(anwendung)
                  if o.getRole() == pyatspi.ROLE_PAGE_TAB and o.name == "Ergebnisse")
    reiter.queryAction().doAction(0)
    warten(1)
    print("page Ergebnisse:")
    tabellen = seite_pruefen(anwendung, "Ergebnisse")
    ergebnis = tabellen[0].queryTable()
    namen = [ergebnis.getAccessibleAt(zeile, 0).name for zeile in range(ergebnis.nRows)]
    print("result rows: %s" % namen)
    if namen != ["Anna", "Carla", "Maximiliane-Charlotte von Hohenzollern"]:
        fehler("the result table's rows are %s, not the three included people" % namen)
    # Each row says how its figures come about, as the description of each of its cells.
    for stelle in range(ergebnis.nRows):
        for spalte in range(ergebnis.nColumns):
            beschreibung = ergebnis.getAccessibleAt(stelle, spalte).description
            if (not beschreibung.startswith(namen[stelle] + ": ")
                    or "Anwesenheitstage \u00d7" not in beschreibung):
                fehler("the result cell (%d, %d) is described as %r" % (stelle, spalte, beschreibung))
    print("a result row is described as %r" % ergebnis.getAccessibleAt(0, 0).description)

    # The proposal by its payment lines: each one whole, wherever in it the caret stands, though
    # the memo shows it on two lines.
    memo = next(o for o in alle(anwendung) if o.getRole() == pyatspi.ROLE_TEXT
                and o.name == "Vorschlag für den Geldwechsel:")
    zahlungen = memo.queryText().getText(0, -1).split("\n")
    if len(zahlungen) != 2:
        fehler("the proposal reads %r" % zahlungen)
    for stelle in (0, len(zahlungen[0]) - 2):
        if zeile(memo, stelle) != zahlungen[0]:
            fehler("the proposal reads %r at offset %d, not the payment %r"
                   % (zeile(memo, stelle), stelle, zahlungen[0]))
    if zeile(memo, len(zahlungen[0]) + 3) != zahlungen[1]:
        fehler("the second payment reads %r" % zeile(memo, len(zahlungen[0]) + 3))
    print("the proposal reads by payments: %s" % zahlungen)

    # Back to the page "Eingaben" with Ctrl+Page Up, which puts the focus into the grid. Delete
    # on the first row: the second moves up, and the grid tells of its cell.
    tasten("ctrl+Prior")
    if not zustand(raster, pyatspi.STATE_FOCUSED):
        fehler("Ctrl+Page Up did not show the page Eingaben with the focus in the grid")
    tasten("Up")
    fokus.clear()
    tasten("Delete")
    zellen = [o.name for o in fokus if o.getRole() == pyatspi.ROLE_TABLE_CELL]
    print("Delete in the grid: then %s" % zellen)
    if zellen[-1:] != ["3"]:
        fehler("Delete told of no new current cell: %s" % [beschreiben(o) for o in fokus])

    # The bank account: Tab from the IBAN to the empty holder tells of the holder's focus before
    # anything else of it, and its default is its description.
    meldungen = []
    pyatspi.Registry.registerEventListener(
        lambda e: meldungen.append((e.type, e.source.name)), "object:text-caret-moved")
    pyatspi.Registry.registerEventListener(
        lambda e: meldungen.append((e.type, e.source.name)) if e.detail1 else None,
        "object:state-changed:focused")
    tasten("ctrl+b")
    warten(1)
    meldungen.clear()
    tasten("Tab")
    vom_inhaber = [art for art, name in meldungen if name == "Kontoinhaber:"]
    print("Tab to the holder: %s" % vom_inhaber)
    if not vom_inhaber or not vom_inhaber[0].startswith("object:state-changed:focused"):
        fehler("the empty holder's field first told of %s" % vom_inhaber)
    inhaber = next(o for o in alle(anwendung)
                   if o.getRole() == pyatspi.ROLE_TEXT and o.name == "Kontoinhaber:")
    print("the holder is described as %r" % inhaber.description)
    if inhaber.description != "Anna":
        fehler("the holder's default is not read: %r" % inhaber.description)
    tasten("Escape")
    fenster_fokus()

    # "Nicht dabei": Space chooses Bert, Ctrl+I includes him; the list then tells of Dora, whom
    # nothing selects, and Ctrl+I includes her.
    tasten("Tab", "Tab", "Tab", "Tab", "Tab", "space", "ctrl+i")
    if "Bert" not in listeneintraege(anwendung, "In dieser Abrechnung dabei:"):
        fehler("Space and Ctrl+I did not include Bert")
    tasten("ctrl+i")
    dabei = listeneintraege(anwendung, "In dieser Abrechnung dabei:")
    print("after Ctrl+I on the entry told of: included %s" % dabei)
    if "Dora" not in dabei:
        fehler("Ctrl+I did not include the entry the list told of: %s" % dabei)

    # The window "Jahresübersicht": the keys begin in its table, whose columns are headed by
    # their whole names and whose rows are the months and the year.
    tasten("ctrl+j")
    warten(1)
    jahr = next((o for o in alle(anwendung) if o.getRole() == pyatspi.ROLE_TABLE
                 and o.name == "Tabelle der Jahresübersicht"), None)
    if jahr is None:
        fehler("Ctrl+J showed no table of the year")
    if not zustand(jahr, pyatspi.STATE_FOCUSED):
        fehler("the keys do not begin in the year's table")
    inhalt = jahr.queryTable()
    koepfe = [inhalt.getColumnHeader(spalte).name for spalte in range(inhalt.nColumns)]
    monate = [inhalt.getAccessibleAt(stelle, 0).name for stelle in range(inhalt.nRows)]
    print("the year's table: headers %s, rows %s" % (koepfe, monate))
    if koepfe[:7] != ["Zeitraum", "Tage", "Gesamtsumme", "Anwesenheitstage", "Tagessatz",
                      "Hinweis", "Anna ausgegeben"]:
        fehler("the year's table is headed %s" % koepfe)
    if len(monate) < 2 or monate[-1] != "Zusammen":
        fehler("the year's table has the rows %s" % monate)
    tasten("Escape")
    fenster_fokus()
    fruehere_pruefen(anwendung)
    print("PASSED")


def fruehere_pruefen(anwendung):
    """The dialog "Frühere Abrechnungen" (Ctrl+G): its controls named, each kept month a list
    entry that reads as its sentence and is told of as the focus moves, and the chosen month's
    details a multi-line text read line by line."""
    fokus = []
    pyatspi.Registry.registerEventListener(
        lambda e: fokus.append(e.source) if e.detail1 else None, "object:state-changed:focused")
    tasten("ctrl+g")
    warten(1)
    dialog = next((o for o in alle(anwendung)
                   if o.getRole() == pyatspi.ROLE_DIALOG and o.name == "Frühere Abrechnungen"),
                  None)
    if dialog is None:
        fehler("Ctrl+G showed no dialog \"Frühere Abrechnungen\"")
    print("dialog %s:" % beschreiben(dialog))
    stopps = [o for o in alle(dialog) if zustand(o, pyatspi.STATE_FOCUSABLE)
              and zustand(o, pyatspi.STATE_SHOWING) and o.getRole() not in INHALTE]
    for objekt in stopps:
        print("  %s%s" % (beschreiben(objekt),
                          "" if zustand(objekt, pyatspi.STATE_ENABLED) else " (disabled)"))
        if not objekt.name.strip():
            fehler("the dialog has a control without a name: %s" % beschreiben(objekt))
    liste = next(o for o in alle(dialog) if o.getRole() == pyatspi.ROLE_LIST)
    zeilen = [liste.getChildAtIndex(i).name for i in range(liste.childCount)]
    print("  rows: %s" % zeilen)
    erwartet = ["Oktober 2026: Gesamtsumme 135,50, Tagessatz 1,54, dabei Anna, Carla und "
                "Maximiliane-Charlotte von Hohenzollern.",
                "September 2026: nur der Bericht als PDF-Datei.",
                "„Abrechnung August 2026.cfg“ kann nicht gelesen werden."]
    if zeilen != erwartet:
        fehler("the dialog's rows read %s" % zeilen)
    eintraege = [o.name for o in fokus if o.getRole() == pyatspi.ROLE_LIST_ITEM]
    print("  opened, told of: %s" % eintraege)
    if eintraege[-1:] != erwartet[:1]:
        fehler("opening the dialog told of no row: %s" % [beschreiben(o) for o in fokus])
    fokus.clear()
    tasten("Down")
    eintraege = [o.name for o in fokus if o.getRole() == pyatspi.ROLE_LIST_ITEM]
    print("  Down told of: %s" % eintraege)
    if eintraege[-1:] != erwartet[1:2]:
        fehler("Down in the dialog's list told of %s" % [beschreiben(o) for o in fokus])
    tasten("Up")
    fokus.clear()
    tasten("Tab")
    einzelheiten = [o for o in fokus if o.getRole() == pyatspi.ROLE_TEXT]
    if not einzelheiten:
        fehler("Tab from the list told of %s" % [beschreiben(o) for o in fokus])
    text = einzelheiten[-1]
    ganz = text.queryText().getText(0, -1)
    print("  Tab: %s, %s, read-only %s" % (beschreiben(text), "multi-line"
          if zustand(text, pyatspi.STATE_MULTI_LINE) else "single-line",
          not zustand(text, pyatspi.STATE_EDITABLE)))
    for zeile_ in ganz.split("\n"):
        print("    | %s" % zeile_)
    if zustand(text, pyatspi.STATE_EDITABLE) or "Tagessatz: 1,54" not in ganz.split("\n"):
        fehler("the details are not the chosen month's, read-only: %r" % ganz)
    zweite = ganz.split("\n")[1]
    if zeile(text, len(ganz.split("\n")[0]) + 2) != zweite:
        fehler("the details do not read by their lines: %r" % zeile(text, len(zweite)))
    tasten("Escape")
    if any(o.getRole() == pyatspi.ROLE_DIALOG and o.name == "Frühere Abrechnungen"
           and zustand(o, pyatspi.STATE_SHOWING) for o in alle(anwendung)):
        fehler("Escape did not close the dialog")


main()
