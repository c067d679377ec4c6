/*
 * Looks a generation up by number in a fixed table, built on the first call and kept for the
 * program's life, so the references handed out stay valid.
 */
#include "GeneracionModelo.h"

const GeneracionModelo& GeneracionModelo::De(int numero)
{
    static const GeneracionModelo generaciones[] = {
        {2, QStringLiteral("ABM de Modelos"), false, QStringLiteral("frmModelosABM14_Design"), Dias::PorMes,
         QStringLiteral("Modelos_Calendario_Consulta"), QStringLiteral("Modelos_InsUpd11"), 44, false, false, {4, 16, 0, 0}, true},
        {3, QStringLiteral("ABM de Modelos(nuevo)"), true, QStringLiteral("frmModelosABM16_Design"), Dias::PorAnio,
         QStringLiteral("Modelos_Calendario_Consulta2"), QStringLiteral("Modelos_InsUpd12"), 32, false, true, {3.5, 0, 7.5, 3}, true},
        {4, QStringLiteral("ABM de Modelos(nuevo)"), true, QStringLiteral("frmModelosABM18_Design"), Dias::PorAnio,
         QStringLiteral("Modelos_Calendario_Consulta2"), QStringLiteral("Modelos_InsUpd15"), 36, true, false, {4.5, 21, 9, 3.5}},
    };
    for (const GeneracionModelo& g : generaciones)
        if (g.Numero == numero)
            return g;
    // An unknown number, 7 say, gets generation 4, which has to stay at index 2 for this to hold.
    return generaciones[2];
}
