#include "CNamingApp.h"

// The one application object.
CNamingApp theApp;
