#pragma once
// Passengers written into a demo service for the seat-board tests, and the
// board's cells, colours and drops as a test reads and plays them.

#include <QDateTime>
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

// The transfer window on service 1 as the board opens it: service 1 locked
// for the transfer, the window loaded.
struct Traspaso {
    AplicacionEnServidor a;
    Clave uno;
    std::unique_ptr<frmServiciosRevolear2> w;
    TableroPasajeros* t = nullptr;

    explicit Traspaso(const QList<Pasajero>& pasajeros1 = PasajerosUno(), const QList<Pasajero>& pasajeros2 = PasajerosDos())
    {
        FijarUsuario(a);
        Poblar(a, kServicio, pasajeros1);
        Poblar(a, kOtro, pasajeros2);
        uno = ClaveDe(a, kServicio);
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
