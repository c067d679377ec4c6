#pragma once
// Passengers written into a demo service for the seat-board tests, and the
// board's cells, colours and drops as a test reads and plays them.

#include <QDateTime>
#include <QFontMetrics>
#include <QScrollArea>
#include <QPushButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "PasajerosServicio.h"
#include "platform/Arrastre.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/board/GrillaPasajeros.h"
#include "ui/board/TableroPasajeros.h"
#include "seats/transfer/frmServiciosRevolear2.h"
#include "seats/transfer/frmServiciosRevolearSel.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/clsDistribucion.h"

namespace PasajerosDePrueba {

// The session's user holds the transfer and assignment rights in the demo.
inline void FijarUsuario(AplicacionEnServidor& a) { a.app.Usuario = QStringLiteral("SUPERV"); }

// Cells of a grid that hold the reservation mark.
inline int Marcas(const GrillaPasajeros* g)
{
    int n = 0;
    for (int f = 1; f < g->Rows(); ++f)
        for (int c = 1; c < g->Cols(); ++c)
            if (g->Texto(f, c) == "X")
                ++n;
    return n;
}

// Service 1's passengers: seat 1 full (A-C, C-E), seat 2 partial (B-C), a
// reservation, stock, a standing passenger, an insurance place, a ticket
// that boards a stop later than it bought and one on a pass.
inline QList<Pasajero> PasajerosUno()
{
    return {
        {"B", 101, 10, 1, 0, 1, 3},
        {"B", 102, 10, 1, 0, 3, 5},
        {"B", 103, 11, 2, 0, 2, 3},
        {"R", 201, 20, 3, 0, 1, 5},
        {"S", 301, 0, 4, 0, 1, 5},
        {"B", 401, 12, 0, 0, 1, 5},
        {"B", 402, 12, 0, 1, 2, 5},
        {"B", 104, 13, 5, 0, 2, 5, 1, 5},
        {"A", 105, 14, 6, 0, 1, 2},
        {"B", 106, 15, 10, 0, 1, 3},
    };
}

inline QList<Pasajero> PasajerosDos()
{
    return {
        {"B", 601, 60, 5, 0, 1, 4},
        {"B", 602, 60, 6, 0, 1, 4},
        {"R", 701, 70, 7, 0, 2, 5},
        {"B", 801, 80, 0, 0, 1, 5},
    };
}

// What of the information panel's headings a user cannot read at once: a
// title wider than its column or group, or a column of the first group
// ("Número" and the "Actual" values) not wholly in sight.
inline QStringList CortesDeInformacion(vaSpread* g)
{
    QStringList cortes;
    QFont negrita = g->font();
    negrita.setBold(true);
    const QFontMetrics medida(negrita);
    const int vista = g->viewport()->width();
    auto pos = [g](int col, int fila) {
        int x = 0, y = 0, ancho = 0, alto = 0;
        g->GetCellPos(col, fila, &x, &y, &ancho, &alto);
        return QRect(x, y, ancho, alto);
    };
    const QRect primera = pos(1, 3);
    for (int col = 1; col <= g->MaxCols(); ++col) {
        if (g->ColHidden(col))
            continue;
        const QString titulo = g->GetText(col, 3);
        const QRect r = pos(col, 3);
        if (r.width() < medida.horizontalAdvance(titulo) + 4)
            cortes << QStringLiteral("\"%1\" (column %2): %3 of %4 px").arg(titulo).arg(col).arg(r.width()).arg(medida.horizontalAdvance(titulo) + 4);
        if (col <= 5 && r.right() - primera.left() >= vista)
            cortes << QStringLiteral("\"%1\" (column %2) out of sight: ends at %3 of %4 px").arg(titulo).arg(col).arg(r.right() - primera.left()).arg(vista);
    }
    // "Actual" over columns 2 to 5.
    const int grupo = pos(5, 3).right() - pos(2, 3).left();
    if (grupo < medida.horizontalAdvance(g->GetText(2, 2)) + 4)
        cortes << QStringLiteral("\"%1\": %2 px").arg(g->GetText(2, 2)).arg(grupo);
    return cortes;
}

// The seat-map panels of a board's window that do not show their decks
// and legend across without scrolling.
inline QStringList PanelesCortados(const QWidget* ventana)
{
    QStringList cortes;
    for (const char* nombre : {"panPlano1", "panPlano2"}) {
        const auto* panel = ventana->findChild<QScrollArea*>(QLatin1String(nombre));
        if (!panel || !panel->widget()) {
            cortes << QStringLiteral("%1 missing").arg(nombre);
            continue;
        }
        const int hace = panel->widget()->minimumSizeHint().width();
        if (panel->viewport()->width() < hace)
            cortes << QStringLiteral("%1: %2 of %3 px").arg(nombre).arg(panel->viewport()->width()).arg(hace);
    }
    return cortes;
}

// The transfer window on service 1 as the board opens it: service 1 locked
// for the transfer, the window loaded.
struct Traspaso {
    AplicacionEnServidor a;
    Clave uno;
    std::unique_ptr<frmServiciosRevolear2> w;
    TableroPasajeros* t = nullptr;

    explicit Traspaso(const QList<Pasajero>& pasajeros1 = PasajerosUno(), const QList<Pasajero>& pasajeros2 = PasajerosDos(),
                      int servicio1 = kServicio, int servicio2 = kOtro)
    {
        FijarUsuario(a);
        Poblar(a, servicio1, pasajeros1);
        Poblar(a, servicio2, pasajeros2);
        uno = ClaveDe(a, servicio1);
        TableroPasajeros::BloquearServicio(a.app, true, uno.Empresa, uno.Codigo, uno.Salida, "TRP");
        w = std::make_unique<frmServiciosRevolear2>();
        w->ServicioEmpresa1 = uno.Empresa;
        w->ServicioCodigo1 = uno.Codigo;
        w->ServicioFecha1 = uno.Llamada();
        w->ServicioCalidad1 = uno.Calidad;
        t = w->Tablero;
    }
    bool Cargar() { return w->Cargar(); }

    // Service 2 chosen in the picker (false: the picker cancelled).
    void Elegir(int servicioId, bool aceptar = true)
    {
        const Clave c = ClaveDe(a, servicioId);
        Plataforma::GanchoModal::Guionar("frmServiciosRevolearSel", [c, aceptar](QWidget* v) {
            auto* sel = static_cast<frmServiciosRevolearSel*>(v);
            for (int f = 1; f <= sel->grdServicios->MaxRows(); ++f)
                if (FuncionesVarias::GrillaDatoLeer(sel->grdServicios, "Codigo", f).value_or("").trimmed() == c.Codigo)
                    sel->grdServicios->SetActiveCell(1, f);
            (aceptar ? sel->cmdAceptar : sel->cmdCancelar)->click();
        });
        w->cmdSeleccionar->click();
    }

    int Bloqueos(int servicioId)
    {
        return a.servidor.ConsultarSql(QStringLiteral("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = %1").arg(servicioId))
            .toInt();
    }
    QString Donde(int numero)
    {
        return a.servidor.ConsultarSql(QStringLiteral("SELECT ServicioId || ' ' || Butaca || ' ' || ParadaOrigen || '-' || ParadaDestino"
                                                      " FROM ServiciosPasajeros WHERE Numero = %1")
                                           .arg(numero));
    }
};

} // namespace PasajerosDePrueba
