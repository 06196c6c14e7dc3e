#pragma once

// The chief header of the window: everything a program or a test needs to create and drive it.
#include "DURavaduvoreForm.h"
#include "Dialoge.h"
#include "DokumentOeffner.h"
#include "Drucker.h"
#include "Umgebung.h"
#include "Uhr.h"
