#pragma once
// The cash windows as a user works them: a link of the hub's side bar
// clicked, and the cash-box closing of the user at an agency as it shows it:
// the totals by payment form and the amount of each movement type in it,
// read from "Totales por Forma de Pago" (where a form's name and total stand
// on its first row only).

#include <QAbstractButton>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "Usuario.h"
#include "app/ClsAplicacion.h"
#include "operations/cash/frmCaja.h"
#include "operations/cash/frmTraficoCaja.h"
#include "platform/Importe.h"
#include "platform/vaSpread.h"
#include "ui/BarraLateral.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace VentanasDeCaja {

inline bool Enlace(frmTraficoCaja& h, const QString& texto)
{
    for (int g = 0; g < h.dxSideBar1->CantidadGrupos(); ++g) {
        QListWidget* lista = h.dxSideBar1->ListaGrupo(g);
        for (int i = 0; lista && i < lista->count(); ++i)
            if (lista->item(i)->text() == texto) {
                // A group out of sight opens by its title, as a user opens it.
                if (!lista->isVisible())
                    for (QAbstractButton* titulo : h.dxSideBar1->findChildren<QAbstractButton*>())
                        if (titulo->text() == h.dxSideBar1->TituloGrupo(g) && !Usuario::Pulsar(titulo))
                            return false;
                if (!QTest::qWaitFor([lista] { return lista->isVisible(); }))
                    return false;
                return Usuario::Clic(lista->viewport(), lista->visualItemRect(lista->item(i)).center());
            }
    }
    return false;
}

struct Totales {
    QMap<QString, Importe> formas;   // "EFEC": the payment form's total
    QMap<QString, Importe> tipos;    // "EFEC R+": the type's amount in that form, of every company
    bool leidos = false;
    Importe Forma(const QString& forma) const { return formas.value(forma); }
    Importe Tipo(const QString& forma, const QString& tipo) const { return tipos.value(forma + u' ' + tipo); }
};

inline QString Celda(const vaSpread* g, const char* columna, int fila)
{
    QString nombre = QString::fromUtf8(columna);
    const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    return col < 1 ? QString() : g->model()->index(fila - 1, col - 1).data().toString().trimmed();
}

// The totals the window shows now.
inline Totales Leer(const frmCaja& c)
{
    const vaSpread* g = c.griCajaEmpresa;
    Totales t;
    QString forma, tipo;
    for (int f = 1; f <= g->MaxRows(); ++f) {
        if (!Celda(g, "Forma", f).isEmpty())
            forma = Celda(g, "Forma", f).section(u' ', 0, 0);
        if (!Celda(g, "Tipo", f).isEmpty())
            tipo = Celda(g, "Tipo", f).section(u' ', 0, 0);
        if (!Celda(g, "Total", f).isEmpty())
            t.formas[forma] = Importe::LeerO(Celda(g, "Total", f));
        t.tipos[forma + u' ' + tipo] += Importe::LeerO(Celda(g, "Importe", f));
    }
    t.leidos = g->MaxRows() > 0;
    return t;
}

// The window opened on the agency, "Preliminar" pressed and its totals read.
inline Totales Preliminar(ClsAplicacion& app, const QString& agencia)
{
    frmCaja c;
    c.Fijar("apl", QVariant::fromValue<QObject*>(&app)).Fijar("Agencia", agencia).Fijar("AgenciaDes", agencia);
    if (!c.Design() || !Usuario::Mostrar(&c) || !Usuario::Pulsar(c.cmdPreliminar))
        return {};
    Totales t = Leer(c);
    c.close();
    return t;
}

} // namespace VentanasDeCaja
