#pragma once
// Session fields of the application object, filled at login.

#include <QString>

struct DatosSesion {
};
