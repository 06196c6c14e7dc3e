#pragma once

#include <QString>

// Where a program keeps its data file. A program that runs from the folder its installation put
// it in belongs to the system: that folder is shared by every user and not theirs to write, so
// each user keeps the data in a folder of their own. Any other copy of the program (the build
// folder, a copied folder, a USB stick) keeps the file beside itself, where it always was.

// True when `programmVerzeichnis` is the folder `installationsVerzeichnis` (the bin folder the
// build installs the program to), however either is spelt: both are compared as canonical paths,
// so links and "..", and a trailing separator, do not matter. A folder that does not exist, or
// an empty one, is never the installation.
bool LaeuftInstalliert(const QString& programmVerzeichnis, const QString& installationsVerzeichnis);

// The folder of the data file, with a trailing '/': `benutzerDatenVerzeichnis` (the user's
// data folder) for an installed program, otherwise `programmVerzeichnis`. Neither folder is
// created here: that happens when the file is first written.
QString DatenVerzeichnis(const QString& programmVerzeichnis,
                         const QString& installationsVerzeichnis,
                         const QString& benutzerDatenVerzeichnis);

// The folder in which every printed report is kept as a PDF file: "Quendal-Abrechnungen" in the
// user's documents folder `dokumenteVerzeichnis` for an installed program, where the user looks
// for documents; for any other copy "Abrechnungen" beside the data file, so that the reports go
// wherever the copy and its data go. No trailing '/'; the folder is made when the first report is
// kept.
QString AblageVerzeichnis(const QString& programmVerzeichnis,
                          const QString& installationsVerzeichnis,
                          const QString& dokumenteVerzeichnis);
