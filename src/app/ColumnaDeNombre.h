#pragma once
// A result set's column found by its name, once before a loop reads its rows.

#include <QLatin1String>
#include <QStringList>

// The column (from 1) of that name among a set's names, case aside; 0 when none.
inline int ColumnaDeNombre(const QStringList& nombres, QLatin1String nombre)
{
    for (int i = 0; i < nombres.size(); ++i)
        if (nombres[i].compare(nombre, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}
