#pragma once
// The pre-link windows of services on a fresh demo database: the
// application object with the demo supervisor's session, and a driver that
// keeps every text the client sends and may rewrite one before the server
// sees it (to answer a call as a test needs).

#include <QTest>
#include <functional>
#include <memory>

#include "BaseDePrueba.h"
#include "IngresoDePrueba.h"
#include "OdbcGrabador.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "db/OdbcLocal.h"
#include "linking/prelink/frmServiciosVincularModCon.h"
#include "platform/Cp1252.h"
#include "platform/vaSpread.h"
#include "server/engine/Llamadas.h"
#include "ui/clsDistribucion.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

using OdbcVinculos = OdbcGrabador;

// A pre-linked (P) or linked (V) pair of services as the board hands it over.
struct ParVinculado {
    QString empresa, servicio1, fecha1, distribucion, servicio2, fecha2, orden1, orden2;
    qint64 id1 = 0, id2 = 0;
};

struct VinculosDePrueba {
    ServidorPrueba servidor;
    OdbcVinculos odbc{servidor.Archivo()};
    ClsAplicacion app{odbc};

    VinculosDePrueba()
    {
        QString texto;
        app.Connect(0, texto);
        app.Empresa = QStringLiteral("ZOL");
        app.Usuario = QStringLiteral("SUPERV");
        app.Legajo = QStringLiteral("1001");
        app.Agencia = QStringLiteral("RET001");
        NEEDED1::Aplicacion = &app;
        // The connection logged in as the session's user, as the program logs in.
        IngresoDePrueba::IniciarSesion(app, servidor, app.Usuario);
        ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
    }
    ~VinculosDePrueba() { NEEDED1::Aplicacion = nullptr; }
    VinculosDePrueba(const VinculosDePrueba&) = delete;
    VinculosDePrueba& operator=(const VinculosDePrueba&) = delete;

    void Sql(const QString& sql) { QCOMPARE(servidor.EjecutarSql(sql), QString()); }
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }

    // The calls sent since the last clear, in order (of one procedure, when named).
    QList<LlamadaVista> Llamadas(const QString& procedimiento = QString()) const { return odbc.Llamadas(procedimiento); }
    // The texts sent that call a procedure.
    QStringList Textos(const QString& procedimiento) const
    {
        QStringList r;
        for (const QString& t : odbc.Textos)
            for (const Servidor::Orden& o : Servidor::AnalizarTexto(t).ordenes)
                if (const auto* l = std::get_if<Servidor::Llamada>(&o);
                    l && l->procedimiento.compare(procedimiento, Qt::CaseInsensitive) == 0) {
                    r << t;
                    break;
                }
        return r;
    }
    void Limpiar() { odbc.Textos.clear(); }

    // The first pair of a company and kind of link, as the board reads it.
    ParVinculado Par(const QString& empresa, const QString& tipo, int cual = 0) const
    {
        const QString donde = QStringLiteral(" FROM ServiciosVinculaciones v JOIN Servicios a ON a.ServicioId = v.Servicio1Id"
                                             " JOIN Servicios b ON b.ServicioId = v.Servicio2Id WHERE v.Empresa = '%1'"
                                             " AND v.Tipo = '%2' ORDER BY a.Fecha LIMIT 1 OFFSET %3")
                                  .arg(empresa, tipo)
                                  .arg(cual);
        const auto valor = [&](const char* columna) { return Valor(QStringLiteral("SELECT ") + QLatin1String(columna) + donde); };
        ParVinculado p;
        p.empresa = empresa;
        p.servicio1 = valor("a.Servicio");
        p.fecha1 = valor("strftime('%d/%m/%Y %H:%M', a.Fecha)");
        p.distribucion = valor("a.Distribucion");
        p.servicio2 = valor("b.Servicio");
        p.fecha2 = valor("strftime('%d/%m/%Y %H:%M', b.Fecha)");
        p.orden1 = valor("coalesce(a.NroOrdenSalida, '')");
        p.orden2 = valor("coalesce(b.NroOrdenSalida, '')");
        p.id1 = valor("a.ServicioId").toLongLong();
        p.id2 = valor("b.ServicioId").toLongLong();
        return p;
    }

    // The dialog opened for a pair in one mode, as the board opens it.
    std::unique_ptr<frmServiciosVincularModCon> Abrir(const ParVinculado& p, const QString& operacion)
    {
        auto d = std::make_unique<frmServiciosVincularModCon>();
        d->Empresa1 = p.empresa;
        d->Servicio1 = p.servicio1;
        d->ServicioFecha1 = p.fecha1;
        d->Distribucion1 = p.distribucion;
        d->TipoOperacion = operacion;
        d->ServicioNroOrden1 = p.orden1;
        d->ServicioNroOrden2 = p.orden2;
        d->Cargar();
        Limpiar();
        return d;
    }
};

// The numbers of a side's seats in a state, in board order.
inline QStringList Butacas(const DivisionButacas& t, int lado, DivisionButacas::Estado estado)
{
    QStringList r;
    t.ParaCadaButaca(lado, [&](vaSpread* g, int col, int fila, const QString& n) {
        if (t.EstadoCelda(g, col, fila) == estado)
            r << n;
    });
    return r;
}
