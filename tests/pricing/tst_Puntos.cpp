// The extra frequent-passenger points window of the board: one value applied
// to the selected shown services, the save of every listed service in one
// batch, a refused save that keeps the window open, and the history window.
#include <QLabel>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "platform/fpLongInteger.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "pricing/ComunPrecios.h"
#include "pricing/puntos/frmPuntosAdicionalesHistorico.h"
#include "pricing/puntos/frmServiciosPuntosAdicionales.h"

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

} // namespace tst_PuntosInterno
} // namespace

class PruebaPuntos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elValorVaALasFilasElegidasVisiblesYSeGrabaCadaFila()
    {
        namespace I = tst_PuntosInterno;
        PreciosDePrueba p;
        auto* v = new frmServiciosPuntosAdicionales(&p.llamador);
        v->Empresa = QStringLiteral("ZOL");
        bool visibleTrasAceptar = true;
        QList<LlamadaEnviada> llamadas;
        QStringList salidas, empresas, antes;
        const QString historialAntes = p.Valor("SELECT count(*) FROM ServiciosPuntosAdicionalesHist");
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPuntosAdicionales"), [&](QWidget*) {
            vaSpread* g = v->grdPrincipal;
            QVERIFY(g->MaxRows() >= 3);
            for (int f = 1; f <= g->MaxRows(); ++f) {
                QCOMPARE(Celda(g, "PuntosAdicionales", f), I::PuntosGuardados(p, g, f));
                antes << Celda(g, "PuntosAdicionales", f);
            }
            // A value the first row does not hold yet.
            const int nuevo = antes[0] == QLatin1String("150") ? 151 : 150;
            // Nothing chosen: the message, no change.
            v->fpPuntosAdicionales->SetValor(nuevo);
            v->cmdAplicar->click();
            QCOMPARE(Pruebas::TextosMostrados(),
                     QStringList{QStringLiteral("Debe seleccionar algún servicio para poder Aplicar")});
            // Rows 1 and 2 chosen, row 2 hidden by a search: only row 1 takes the value.
            g->SetFilaSeleccionada(1, true);
            g->SetFilaSeleccionada(2, true);
            g->SetRowHidden(2, true);
            v->cmdAplicar->click();
            QCOMPARE(Celda(g, "PuntosAdicionales", 1), QString::number(nuevo));
            QCOMPARE(Celda(g, "PuntosAdicionales", 2), antes[1]);
            QCOMPARE(Celda(g, "PuntosAdicionales", 3), antes[2]);
            antes[0] = QString::number(nuevo);
            for (int f = 1; f <= g->MaxRows(); ++f) {
                salidas << Celda(g, "Codigo", f) + ' ' + I::SalidaMesPrimero(g, f);
                empresas << Celda(g, "Empresa", f);
            }
            p.odbc.Textos.clear();
            v->cmdAceptar->click();
            llamadas = p.Llamadas(QStringLiteral("Servicios_PuntosAdicionales_Modificar"));
            visibleTrasAceptar = v->isVisible();
            QCOMPARE(I::PuntosGuardados(p, g, 1), antes[0]);
            QCOMPARE(I::PuntosGuardados(p, g, 2), antes[1]);
        });
        Plataforma::MostrarModal(v);
        QVERIFY(!visibleTrasAceptar);
        QVERIFY(p.llamador.Exito);
        // One call per listed row, hidden ones too, each with its company and the session's user.
        QCOMPARE(llamadas.size(), salidas.size());
        for (int i = 0; i < llamadas.size(); ++i) {
            const QStringList& a = llamadas[i].argumentos;
            QCOMPARE(a.size(), 5);
            QCOMPARE(a[0], empresas[i]);
            QCOMPARE(a[1] + ' ' + a[2], salidas[i]);
            QCOMPARE(a[3], antes[i]);
            QCOMPARE(a[4], QStringLiteral("SUPERV"));
        }
        // The change is recorded once, the unchanged rows not at all.
        QCOMPARE(p.Valor("SELECT count(*) FROM ServiciosPuntosAdicionalesHist").toInt(), historialAntes.toInt() + 1);
        QCOMPARE(p.Valor("SELECT Puntos || ' ' || Usuario FROM ServiciosPuntosAdicionalesHist ORDER BY Id DESC LIMIT 1"),
                 antes[0] + QStringLiteral(" SUPERV"));
    }

    void unaGrabacionRechazadaDejaLaVentanaAbierta()
    {
        PreciosDePrueba p;
        p.app.Usuario = QStringLiteral("NADIE");
        p.llamador.Exito = true;
        auto* v = new frmServiciosPuntosAdicionales(&p.llamador);
        v->Empresa = QStringLiteral("ZOL");
        bool visibleTrasAceptar = false;
        const QString guardados = p.Valor("SELECT group_concat(Puntos) FROM ServiciosPuntosAdicionales");
        const QString historial = p.Valor("SELECT count(*) FROM ServiciosPuntosAdicionalesHist");
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPuntosAdicionales"), [&](QWidget*) {
            v->grdPrincipal->SetFilaSeleccionada(1, true);
            v->fpPuntosAdicionales->SetValor(20001);
            v->cmdAplicar->click();
            v->cmdAceptar->click();
            visibleTrasAceptar = v->isVisible();
            QCOMPARE(Pruebas::TextosMostrados(),
                     QStringList{QStringLiteral("No posee permisos para modificar los puntos adicionales")});
            // Leaving with the change not saved asks first; No stays.
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            v->cmdCancelar->click();
            QVERIFY(v->isVisible());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            v->cmdCancelar->click();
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
