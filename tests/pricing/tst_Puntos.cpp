// The extra frequent-passenger points window of the board: one value applied
// to the selected shown services, the save of every listed service in one
// batch, a refused save that keeps the window open, and the history window.
#include <QLabel>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "platform/fpLongInteger.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "pricing/ComunPrecios.h"
#include "pricing/points/frmPuntosAdicionalesHistorico.h"
#include "pricing/points/frmServiciosPuntosAdicionales.h"

namespace {
namespace tst_PuntosInterno {

// The service of a row as the calls carry it: code and departure month first.
QString SalidaMesPrimero(const vaSpread* g, int fila)
{
    const QDateTime salida = QDateTime::fromString(Celda(g, "Fecha", fila) + ' ' + Celda(g, "Hora", fila),
                                                   QStringLiteral("dd/MM/yyyy HH:mm"));
    return salida.toString(QStringLiteral("MM/dd/yyyy HH:mm"));
}

// The stored points of a listed service.
QString PuntosGuardados(const PreciosDePrueba& p, const vaSpread* g, int fila)
{
    const QDateTime salida = QDateTime::fromString(Celda(g, "Fecha", fila) + ' ' + Celda(g, "Hora", fila),
                                                   QStringLiteral("dd/MM/yyyy HH:mm"));
    return p.Valor(QStringLiteral("SELECT coalesce((SELECT pa.Puntos FROM ServiciosPuntosAdicionales pa JOIN Servicios s "
                                  "ON s.ServicioId = pa.ServicioId WHERE s.Empresa = '%1' AND s.Servicio = '%2' AND "
                                  "strftime('%Y-%m-%d %H:%M', s.Fecha) = '%3'), 0)")
                       .arg(Celda(g, "Empresa", fila), Celda(g, "Codigo", fila),
                            salida.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
}

// The board's latest search, made here: three ZOL services in departure
// order, the first and the last of models 100x, the middle one of another
// model, so a search by the first one's code hides a row between two shown.
void BuscarEnElTablero(PreciosDePrueba& p)
{
    const QString servicio = QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado IN ('AC', 'IN') "
                                            "AND Recorrido IS NOT NULL AND ");
    const QString a = p.Valor(servicio + "Servicio GLOB '100[0-9]' AND date(Fecha) = date(getdate(), '+3 days') "
                                         "ORDER BY Fecha LIMIT 1");
    const QString b = p.Valor(servicio + "Servicio NOT GLOB '*100*' AND Fecha > (SELECT Fecha FROM Servicios WHERE "
                                         "ServicioId = " + a + ") ORDER BY Fecha LIMIT 1");
    const QString c = p.Valor(servicio + "Servicio GLOB '100[0-9]' AND Fecha > (SELECT Fecha FROM Servicios WHERE "
                                         "ServicioId = " + b + ") ORDER BY Fecha LIMIT 1");
    QVERIFY2(!a.isEmpty() && !b.isEmpty() && !c.isEmpty(), "the demo lacks three services for the search");
    p.Sql("INSERT INTO ServiciosGrillaBusquedas (Alta, Agencia) VALUES (getdate(), 'RET001')");
    p.Sql(QStringLiteral("INSERT INTO ServiciosGrillaTmp (Conexion, ServicioId) SELECT max(Conexion), x.Id FROM ServiciosGrillaBusquedas, "
                         "(SELECT %1 AS Id UNION ALL SELECT %2 UNION ALL SELECT %3) x GROUP BY x.Id")
              .arg(a, b, c));
}

} // namespace tst_PuntosInterno
} // namespace

class PruebaPuntos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The points typed and applied to the rows chosen with the mouse that a
    // search leaves in sight; the save sends every listed row, and the
    // stored points are those the reopened window lists.
    void elValorVaALasFilasElegidasVisiblesYSeGrabaCadaFila()
    {
        namespace I = tst_PuntosInterno;
        PreciosDePrueba p;
        I::BuscarEnElTablero(p);
        auto* v = new frmServiciosPuntosAdicionales(&p.llamador);
        v->Empresa = QStringLiteral("ZOL");
        bool visibleTrasAceptar = true;
        QList<LlamadaEnviada> llamadas;
        QStringList salidas, antes;
        int cambiadas = 0;
        const QString historialAntes = p.Valor("SELECT count(*) FROM ServiciosPuntosAdicionalesHist");
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPuntosAdicionales"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            vaSpread* g = v->grdPrincipal;
            QCOMPARE(g->MaxRows(), 3);
            for (int f = 1; f <= g->MaxRows(); ++f) {
                QCOMPARE(Celda(g, "PuntosAdicionales", f), I::PuntosGuardados(p, g, f));
                antes << Celda(g, "PuntosAdicionales", f);
            }
            // A search that leaves the first row and a later one in sight
            // with a hidden row between them: the start of the first code.
            QString buscado;
            int ultima = 0;
            for (int largo = 3; largo >= 1 && ultima == 0; --largo) {
                buscado = Celda(g, "Codigo", 1).trimmed().left(largo);
                bool oculta = false;
                for (int f = 2; f <= g->MaxRows() && ultima == 0; ++f) {
                    if (!Celda(g, "Codigo", f).contains(buscado))
                        oculta = true;
                    else if (oculta)
                        ultima = f;
                }
            }
            QVERIFY2(ultima > 0, "the demo's points list has no search that hides a row between two shown");
            // A value the first row does not hold yet.
            const QString nuevo = antes[0] == QLatin1String("150") ? QStringLiteral("151") : QStringLiteral("150");
            // Nothing chosen: the message, no change.
            QVERIFY(Usuario::Completar(v->fpPuntosAdicionales, nuevo));
            QVERIFY(Usuario::Pulsar(v->cmdAplicar));
            QCOMPARE(Pruebas::TomarTextosMostrados(),
                     QStringList{QStringLiteral("Debe seleccionar algún servicio para poder Aplicar")});
            // The search typed on the grid, the shown rows from the first to
            // that one chosen with the mouse: the hidden rows between them
            // are chosen too, and only the shown ones take the value.
            QVERIFY(Usuario::ClicCelda(g, 1, 1));
            QVERIFY(Usuario::Teclear(buscado));
            QVERIFY(!g->RowHidden(1) && !g->RowHidden(ultima));
            QVERIFY(Usuario::ClicCelda(g, 1, 1));
            QVERIFY(Usuario::ClicCelda(g, 1, ultima, Qt::ShiftModifier));
            QCOMPARE(g->FilasSeleccionadas().size(), ultima);
            QVERIFY(Usuario::Pulsar(v->cmdAplicar));
            for (int f = 1; f <= g->MaxRows(); ++f) {
                const bool toma = f <= ultima && !g->RowHidden(f);
                QCOMPARE(Celda(g, "PuntosAdicionales", f), toma ? nuevo : antes[f - 1]);
                if (toma && antes[f - 1] != nuevo) {
                    antes[f - 1] = nuevo;
                    ++cambiadas;
                }
            }
            for (int f = 1; f <= g->MaxRows(); ++f)
                salidas << Celda(g, "Empresa", f) + ' ' + Celda(g, "Codigo", f) + ' ' + I::SalidaMesPrimero(g, f);
            p.odbc.Textos.clear();
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            llamadas = p.Llamadas(QStringLiteral("Servicios_PuntosAdicionales_Modificar"));
            visibleTrasAceptar = v->isVisible();
            for (int f = 1; f <= g->MaxRows(); ++f)
                QCOMPARE(I::PuntosGuardados(p, g, f), antes[f - 1]);
        });
        Plataforma::MostrarModal(v);
        QVERIFY(!visibleTrasAceptar);
        QVERIFY(p.llamador.Exito);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // One call per listed row, hidden ones too, each with its company and the session's user.
        QCOMPARE(llamadas.size(), salidas.size());
        for (int i = 0; i < llamadas.size(); ++i) {
            const QStringList& a = llamadas[i].argumentos;
            QCOMPARE(a.size(), 5);
            QCOMPARE(a[0] + ' ' + a[1] + ' ' + a[2], salidas[i]);
            QCOMPARE(a[3], antes[i]);
            QCOMPARE(a[4], QStringLiteral("SUPERV"));
        }
        // Each change is recorded once, the unchanged rows not at all.
        QCOMPARE(p.Valor("SELECT count(*) FROM ServiciosPuntosAdicionalesHist").toInt(), historialAntes.toInt() + cambiadas);
        QCOMPARE(p.Valor("SELECT Puntos || ' ' || Usuario FROM ServiciosPuntosAdicionalesHist ORDER BY Id DESC LIMIT 1"),
                 antes[0] + QStringLiteral(" SUPERV"));
        delete v;
        // Opened again, the window lists what was stored.
        frmServiciosPuntosAdicionales otra(&p.llamador);
        otra.Empresa = QStringLiteral("ZOL");
        QVERIFY(otra.Cargar());
        QCOMPARE(Celda(otra.grdPrincipal, "PuntosAdicionales", 1), antes[0]);
    }

    // The points field on both sides of its bounds: up to 32000 is applied
    // and saved, one more is refused as the field is left, with the bound
    // named, and the field keeps the focus.
    void losPuntosTecleadosEnSusLimites_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("guardado");   // empty: refused
        QTest::newRow("cero") << "0" << "0";
        QTest::newRow("uno") << "1" << "1";
        QTest::newRow("el mayor") << "32000" << "32000";
        QTest::newRow("uno más que el mayor") << "32001" << "";
        QTest::newRow("con miles") << "99999" << "";
    }
    void losPuntosTecleadosEnSusLimites()
    {
        namespace I = tst_PuntosInterno;
        QFETCH(QString, tecleado);
        QFETCH(QString, guardado);
        PreciosDePrueba p;
        auto* v = new frmServiciosPuntosAdicionales(&p.llamador);
        v->Empresa = QStringLiteral("ZOL");
        QString antes, despues;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPuntosAdicionales"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            vaSpread* g = v->grdPrincipal;
            QVERIFY2(g->MaxRows() >= 1, "the demo lists no service for the points");
            antes = I::PuntosGuardados(p, g, 1);
            // The first row holds another value, so the save changes it.
            p.Sql(QStringLiteral("UPDATE ServiciosPuntosAdicionales SET Puntos = 7"));
            QVERIFY(Usuario::ClicCelda(g, 1, 1));
            QVERIFY(Usuario::Escribir(v->fpPuntosAdicionales, tecleado));
            QVERIFY(Usuario::Tab());
            if (guardado.isEmpty()) {
                const QStringList textos = Pruebas::TomarTextosMostrados();
                QVERIFY2(textos.size() == 1 && textos.first().contains(QStringLiteral("32000")), qPrintable(textos.join(u'|')));
                QVERIFY(v->fpPuntosAdicionales->hasFocus());
                // Aplicar pressed meanwhile applies nothing.
                QVERIFY(Usuario::Pulsar(v->cmdAplicar));
                QVERIFY(v->fpPuntosAdicionales->hasFocus());
                Pruebas::TomarTextosMostrados();
                QCOMPARE(Celda(g, "PuntosAdicionales", 1), antes);
                QVERIFY(Usuario::EscribirSobre(v->fpPuntosAdicionales, QStringLiteral("0")) && Usuario::Tab());
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(v->cmdCancelar));
                despues = p.Valor(QStringLiteral("SELECT group_concat(DISTINCT Puntos) FROM ServiciosPuntosAdicionales"));
                return;
            }
            QVERIFY(Usuario::Pulsar(v->cmdAplicar));
            QCOMPARE(Celda(g, "PuntosAdicionales", 1), guardado);
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            despues = I::PuntosGuardados(p, g, 1);
        });
        Plataforma::MostrarModal(v);
        QCOMPARE(despues, guardado.isEmpty() ? QStringLiteral("7") : guardado);
        delete v;
    }

    // The save refused by the server: the right taken away meanwhile (every
    // row refused), or the call fails. The refusal is the only message, the
    // window stays with the value applied, the board is told of no change
    // and no points nor history are stored.
    void unaGrabacionRechazadaDejaLaVentanaAbierta_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin el derecho") << SinDerecho(QStringLiteral("Modificar Puntos Adicionales PFrecuentes"))
                                        << "No posee permisos para modificar los puntos adicionales";
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor";
    }
    void unaGrabacionRechazadaDejaLaVentanaAbierta()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        p.llamador.Exito = true;
        auto* v = new frmServiciosPuntosAdicionales(&p.llamador);
        v->Empresa = QStringLiteral("ZOL");
        bool visibleTrasAceptar = false;
        const QString guardados = p.Valor("SELECT group_concat(Puntos) FROM ServiciosPuntosAdicionales");
        const QString historial = p.Valor("SELECT count(*) FROM ServiciosPuntosAdicionalesHist");
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPuntosAdicionales"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            QVERIFY(Usuario::ClicCelda(v->grdPrincipal, 1, 1));
            QVERIFY(Usuario::Completar(v->fpPuntosAdicionales, QStringLiteral("20001")));
            QVERIFY(Usuario::Pulsar(v->cmdAplicar));
            const RechazoOCambio rechazo(p.servidor, QStringLiteral("Servicios_PuntosAdicionales_Modificar"), cambio, mensaje);
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            QVERIFY(rechazo.Alcanzado());
            visibleTrasAceptar = v->isVisible();
            const QStringList textos = Pruebas::TomarTextosMostrados();
            QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
            QCOMPARE(Celda(v->grdPrincipal, "PuntosAdicionales", 1), QStringLiteral("20001"));
            QCOMPARE(v->fpPuntosAdicionales->Valor(), 20001);
            // Leaving with the change not saved asks first; No stays.
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            QVERIFY(Usuario::Pulsar(v->cmdCancelar));
            QVERIFY(v->isVisible());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(v->cmdCancelar));
            QVERIFY(!v->isVisible());
        });
        Plataforma::MostrarModal(v);
        QVERIFY(visibleTrasAceptar);
        QVERIFY(!p.llamador.Exito);
        QCOMPARE(p.Valor("SELECT group_concat(Puntos) FROM ServiciosPuntosAdicionales"), guardados);
        QCOMPARE(p.Valor("SELECT count(*) FROM ServiciosPuntosAdicionalesHist"), historial);
    }

    void aceptarSinCambiosNoGrabaNada()
    {
        PreciosDePrueba p;
        p.llamador.Exito = true;
        frmServiciosPuntosAdicionales v(&p.llamador);
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        p.odbc.Textos.clear();
        v.cmdAceptar->click();
        QVERIFY(p.Llamadas(QStringLiteral("Servicios_PuntosAdicionales_Modificar")).isEmpty());
        QVERIFY(!p.llamador.Exito);
    }

    void elHistorialEsDeUnSoloServicioYMuestraElDiaPrimero()
    {
        namespace I = tst_PuntosInterno;
        PreciosDePrueba p;
        frmServiciosPuntosAdicionales v(&p.llamador);
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        vaSpread* g = v.grdPrincipal;
        v.cmdHistorico->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{QStringLiteral("Debe seleccionar algún servicio para ver el historial de cambios")});
        Pruebas::LimpiarGanchos();
        g->SetFilaSeleccionada(1, true);
        g->SetFilaSeleccionada(2, true);
        v.cmdHistorico->click();
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        Pruebas::LimpiarGanchos();
        g->SetFilaSeleccionada(2, false);
        // Two changes of row 1's service, newest first.
        LoteLlamadas lote;
        for (const char* puntos : {"10", "30"})
            lote << Llamada(QStringLiteral("Servicios_PuntosAdicionales_Modificar"))
                        .Texto(Celda(g, "Empresa", 1))
                        .Texto(Celda(g, "Codigo", 1))
                        .Texto(I::SalidaMesPrimero(g, 1))
                        .Texto(QString::fromLatin1(puntos))
                        .Texto("SUPERV");
        const QList<RespuestaGrabacion> respuestas = RespuestaGrabacion::GrabarLote(p.app, lote);
        QCOMPARE(respuestas.size(), 2);
        QVERIFY(!RespuestaGrabacion::PrimeraRechazada(respuestas));
        QString fecha, hora, codigo;
        int filasHistorial = 0;
        QString primera;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPuntosAdicionalesHistorico"), [&](QWidget* w) {
            auto* h = static_cast<frmPuntosAdicionalesHistorico*>(w);
            fecha = h->LblFecSal->text();
            hora = h->LblHorSal->text();
            codigo = h->LblSerCod->text();
            filasHistorial = h->grdHistorial->MaxRows();
            primera = Celda(h->grdHistorial, "Puntos Anteriores", 1) + '>' + Celda(h->grdHistorial, "Puntos", 1);
        });
        v.cmdHistorico->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{QStringLiteral("frmPuntosAdicionalesHistorico")});
        QCOMPARE(fecha, Celda(g, "Fecha", 1));
        QCOMPARE(hora, Celda(g, "Hora", 1));
        QCOMPARE(codigo, Celda(g, "Codigo", 1));
        QVERIFY(filasHistorial >= 2);
        QCOMPARE(primera, QStringLiteral("10>30"));
    }

    void elHistorialLeeLaSalidaConElMesPrimero()
    {
        PreciosDePrueba p;
        frmPuntosAdicionalesHistorico h;
        h.EmpresaServicio = QStringLiteral("ZOL");
        h.CodigoServicio = QStringLiteral("9999");
        h.Set_ServicioFecha = QStringLiteral("04/03/2024 10:30");
        QVERIFY(h.Cargar());
        QCOMPARE(h.LblFecSal->text(), QStringLiteral("03/04/2024"));
        QCOMPARE(h.LblHorSal->text(), QStringLiteral("10:30"));
        QCOMPARE(h.grdHistorial->MaxRows(), 0);
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("frmPuntosAdicionalesHistorico_Design"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].argumentos, (QStringList{"ZOL", "9999", "04/03/2024 10:30"}));
    }
};

ZOLM_PRUEBA(PruebaPuntos)

#include "tst_Puntos.moc"
