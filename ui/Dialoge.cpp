#include "Dialoge.h"
