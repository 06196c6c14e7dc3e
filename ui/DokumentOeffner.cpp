#include "DokumentOeffner.h"
