#pragma once

// The chief header of the window: everything a program or a test needs to create and drive it.
#include "Dialoge.h"
#include "DokumentOeffner.h"
#include "Drucker.h"
#include "DURavaduvoreForm.h"
#include "Sitzungsende.h"
#include "Uhr.h"
#include "Umgebung.h"
