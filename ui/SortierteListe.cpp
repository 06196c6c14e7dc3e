#include "SortierteListe.h"
