#pragma once

#include "Eingaben.h"

#include <QLocale>

// The inputs the next period starts with when this one is closed: the period that follows
// (NaechsterZeitraum); the same people in the same order, with their participation and bank
// accounts; no absent days; and of each person's amount lines only those marked as recurring,
// in their order, each with its amount as typed, its description and its mark. Their sum is
// formed anew as the grid forms it (ZeilenSumme, under `locale`). Descriptions beside no amount
// line stay behind.
TEingabenStand NaechsterStand(const TEingabenStand& stand, const QLocale& locale);
