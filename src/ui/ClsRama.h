#pragma once
// One entry of a permission list: a subsystem, an action, or a pair of both.

#include <QString>

struct ClsRama {
    int SubSistema = 0;   // 0 in entries of the action list
    int Accion = 0;       // 0 in entries of subsystem lists
    QString Descripcion;  // empty in entries that hold a pair
};
