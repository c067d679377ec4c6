#pragma once
// The planning catalogues on a fresh embedded database: the planning
// fixture with the right to update routes, journeys and qualities, and small
// helpers to read the catalogue windows' grids.

#include "PlanificacionDePrueba.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "ui/Ventana.h"

struct CatalogosDePrueba : PlanificacionDePrueba {
    CatalogosDePrueba()
    {
        const char* subsistemas[] = {"Planificacion Rutas", "Planificacion Recorridos", "Planificacion Calidades"};
        seguridad.ListaAcciones << ClsRama{0, 900, QStringLiteral("Actualizar")};
        for (int i = 0; i < 3; ++i) {
            seguridad.ListaSubSistemas << ClsRama{4 + i, 0, QString::fromUtf8(subsistemas[i])};
            seguridad.PermisosUsuario << ClsRama{4 + i, 900, QString()};
        }
    }

    // A route of ZOL made straight in the database: stops by code with their distances.
    void Ruta(const QString& codigo, const QList<QPair<int, double>>& paradas)
    {
        Sql(QStringLiteral("INSERT INTO RutasEmpresas (Empresa, Ruta, Distancia, Comentario, Ida) VALUES ('ZOL', '%1', "
                           "0, 'Prueba', 1)")
                .arg(codigo));
        for (int i = 0; i < paradas.size(); ++i)
            Sql(QStringLiteral(
                    "INSERT INTO RutasItems (Empresa, Ruta, Orden, Parada, Distancia) VALUES ('ZOL', '%1', %2, %3, %4)")
                    .arg(codigo)
                    .arg(i + 1)
                    .arg(paradas[i].first)
                    .arg(paradas[i].second));
    }
};

// A window that opens a catalogue dialog, as the lists and the occasional-service screen do.
struct LlamadorPrueba : Ventana {
    LlamadorPrueba() : Ventana(nullptr) {}
};

// The column texts of a grid, rows 1 to the last.
inline QStringList Columna(const vaSpread* g, int col)
{
    QStringList textos;
    for (int f = 1; f <= g->MaxRows(); ++f)
        textos << g->GetText(col, f);
    return textos;
}

// The row of a grid whose column begins with the text; 0 when none does.
inline int FilaQueEmpieza(const vaSpread* g, int col, const QString& texto)
{
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (g->GetText(col, f).startsWith(texto))
            return f;
    return 0;
}
