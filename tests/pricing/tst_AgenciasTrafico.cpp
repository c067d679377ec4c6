// The traffic offices of a dated service and of a model (the office of its
// own sent as assigned, a refused save that keeps the window open) and the
// traffic office of the stops of a province.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "platform/CuadroCombo.h"
#include "pricing/agencias/frmAgenciasTrafico.h"
#include "pricing/agencias/frmAgenciasTraficoParadas.h"

namespace {
namespace tst_AgenciasTraficoInterno {

// Ticks the check box of a row's "Asignado" cell.
void Marcar(vaSpread* g, int fila, bool marcado)
{
    QString columna = QStringLiteral("Asignado");
    g->SetText(FuncionesVarias::GrillaBuscarColumna(g, columna), fila, marcado ? QStringLiteral("1") : QStringLiteral("0"));
}

void Elegir(CuadroCombo* combo, const QString& codigo)
{
    const int i = CuadroCombo::BuscarCodigo(combo, codigo);
    QVERIFY2(i >= 0, qPrintable(codigo));
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
}

} // namespace tst_AgenciasTraficoInterno
} // namespace

class PruebaAgenciasTrafico : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasOficinasDeUnServicioSeGrabanConLaPropia()
    {
        namespace I = tst_AgenciasTraficoInterno;
        PreciosDePrueba p;
        const QString id = p.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND "
                                   "Recorrido = 101 AND AgenciaTrafico = 'RET001' ORDER BY Fecha LIMIT 1");
        const QString servicio = p.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        // The departure as the board's grid holds it, day first; the calls carry it month first.
        const QString fecha = p.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
        const QString mesPrimero = p.Valor("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
        p.Sql("DELETE FROM Servicios_Agencias_Trafico WHERE ServicioId = " + id);
        auto* v = new frmAgenciasTrafico(&p.llamador);
        v->Tipo = QStringLiteral("S");
        v->Empresa = QStringLiteral("ZOL");
        v->Servicio = servicio;
        v->Fecha = fecha;
        v->FechaDMA = QStringLiteral("dia mostrado");
        QList<LlamadaEnviada> llamadas;
        bool visible = true, fechaVisible = false;
        QString propia, otra;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasTrafico"), [&](QWidget*) {
            vaSpread* g = v->grdAgencias;
            fechaVisible = v->txtFecha->isVisible();
            QCOMPARE(v->txtFecha->text(), QStringLiteral("dia mostrado"));
            const int retiro = FilaCon(g, "Codigo", "RET001");
            const int cordoba = FilaCon(g, "Codigo", "COR001");
            QVERIFY(retiro > 0 && cordoba > 0);
            // The service's own office is fixed; the others are not assigned.
            propia = Celda(g, "Asignado", retiro);
            otra = Celda(g, "Asignado", cordoba);
            I::Marcar(g, cordoba, true);
            p.odbc.Textos.clear();
            v->cmdAceptar->click();
            llamadas = p.Llamadas();
            visible = v->isVisible();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(fechaVisible);
        QCOMPARE(propia, QStringLiteral("2"));
        QCOMPARE(otra, QStringLiteral("0"));
        QVERIFY(!visible);
        QCOMPARE(llamadas.size(), 4);
        QCOMPARE(llamadas[0].procedimiento, QStringLiteral("Servicios_Agencias_Trafico_Tmp_Delete"));
        QCOMPARE(llamadas[1].argumentos, (QStringList{"ZOL", servicio, mesPrimero, "COR001", "SUPERV"}));
        QCOMPARE(llamadas[2].argumentos, (QStringList{"ZOL", servicio, mesPrimero, "RET001", "SUPERV"}));
        QCOMPARE(llamadas[3].procedimiento, QStringLiteral("Servicios_Agencias_Trafico_Insert"));
        QCOMPARE(llamadas[3].argumentos, (QStringList{"ZOL", servicio, mesPrimero}));
        // The own office stays the service's own, not a row of the list.
        QCOMPARE(p.Valor("SELECT group_concat(Agencia) FROM Servicios_Agencias_Trafico WHERE ServicioId = " + id),
                 QStringLiteral("COR001"));
        delete v;
    }

    void unaAsignacionRechazadaDejaLaVentanaAbierta()
    {
        namespace I = tst_AgenciasTraficoInterno;
        PreciosDePrueba p;
        p.app.Usuario = QStringLiteral("NADIE");
        const QString id = p.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND "
                                   "Recorrido = 101 ORDER BY Fecha LIMIT 1");
        const QString antes = p.Valor("SELECT group_concat(Agencia) FROM Servicios_Agencias_Trafico WHERE ServicioId = " + id);
        auto* v = new frmAgenciasTrafico(&p.llamador);
        v->Tipo = QStringLiteral("S");
        v->Empresa = QStringLiteral("ZOL");
        v->Servicio = p.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        v->Fecha = p.Valor("SELECT strftime('%Y-%m-%d %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
        bool visible = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasTrafico"), [&](QWidget*) {
            I::Marcar(v->grdAgencias, FilaCon(v->grdAgencias, "Codigo", "TUC001"), true);
            v->cmdAceptar->click();
            visible = v->isVisible();
            v->cmdCancelar->click();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(visible);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No posee permisos para asignar agencias de tráfico")});
        QCOMPARE(p.Valor("SELECT group_concat(Agencia) FROM Servicios_Agencias_Trafico WHERE ServicioId = " + id), antes);
        delete v;
    }

    void lasOficinasDeUnModeloNoLlevanFecha()
    {
        namespace I = tst_AgenciasTraficoInterno;
        PreciosDePrueba p;
        const QString modelo = p.Valor("SELECT Modelo FROM Modelos_Agencias_Trafico WHERE Empresa = 'ZOL' AND "
                                       "Agencia = 'RET001' ORDER BY Modelo LIMIT 1");
        QVERIFY2(!modelo.isEmpty(), "The demo has no ZOL model of traffic office RET001");
        auto* v = new frmAgenciasTrafico(&p.llamador);
        v->Tipo = QStringLiteral("M");
        v->Empresa = QStringLiteral("ZOL");
        v->Servicio = modelo;
        QList<LlamadaEnviada> llamadas;
        bool fechaVisible = true, visible = true;
        QString retiro;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasTrafico"), [&](QWidget*) {
            vaSpread* g = v->grdAgencias;
            fechaVisible = v->txtFecha->isVisible() || v->lblFecha->isVisible();
            retiro = Celda(g, "Asignado", FilaCon(g, "Codigo", "RET001"));
            I::Marcar(g, FilaCon(g, "Codigo", "RET001"), false);
            I::Marcar(g, FilaCon(g, "Codigo", "MDZ001"), true);
            p.odbc.Textos.clear();
            v->cmdAceptar->click();
            llamadas = p.Llamadas();
            visible = v->isVisible();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(!fechaVisible);
        QCOMPARE(retiro, QStringLiteral("1"));
        QVERIFY(!visible);
        QVERIFY(llamadas.size() >= 3);
        QCOMPARE(llamadas.first().procedimiento, QStringLiteral("Modelos_Agencias_Trafico_Tmp_Delete"));
        QCOMPARE(llamadas.last().procedimiento, QStringLiteral("Modelos_Agencias_Trafico_Insert"));
        QVERIFY(llamadas.last().argumentos.isEmpty());
        // Every ticked office (and the model's own) goes, without a date.
        QStringList enviadas;
        for (int i = 1; i + 1 < llamadas.size(); ++i) {
            QCOMPARE(llamadas[i].procedimiento, QStringLiteral("Modelos_Agencias_Trafico_Tmp_Insert"));
            QCOMPARE(llamadas[i].argumentos.size(), 4);
            QCOMPARE(llamadas[i].argumentos[1], modelo);
            QCOMPARE(llamadas[i].argumentos[3], QStringLiteral("SUPERV"));
            enviadas << llamadas[i].argumentos[2].trimmed();
        }
        QVERIFY(enviadas.contains(QStringLiteral("MDZ001")));
        QVERIFY(!enviadas.contains(QStringLiteral("RET001")));
        const QStringList guardadas = p.Valor("SELECT group_concat(Agencia) FROM Modelos_Agencias_Trafico WHERE "
                                              "Empresa = 'ZOL' AND Modelo = '" + modelo + "'").split(u',');
        QVERIFY(guardadas.contains(QStringLiteral("MDZ001")));
        QVERIFY(!guardadas.contains(QStringLiteral("RET001")));
        delete v;
    }

    void lasParadasTildadasTomanLaOficinaElegida()
    {
        namespace I = tst_AgenciasTraficoInterno;
        PreciosDePrueba p;
        frmAgenciasTraficoParadas v;
        QVERIFY(v.Cargar());
        QVERIFY(v.cmbEmpresas->currentText().startsWith(QStringLiteral("ZOL")));
        QVERIFY(v.cmdAplicar->isEnabled());
        // With no stops listed the office is not applied.
        v.cmdAplicar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No existen Paradas seleccionadas")});
        Pruebas::LimpiarGanchos();
        // Country and province are asked for in turn.
        v.cmdBuscar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Debe seleccionar un Pais")});
        Pruebas::LimpiarGanchos();
        I::Elegir(v.cmbPais, QStringLiteral("ARG"));
        v.cmdBuscar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Debe seleccionar una Provincia")});
        Pruebas::LimpiarGanchos();
        I::Elegir(v.cmbProvincia, QStringLiteral("01"));
        v.cmdBuscar->click();
        vaSpread* g = v.grdParadas;
        QVERIFY(g->MaxRows() >= 2);
        const QString primera = Celda(g, "ParadaId", 1).trimmed();
        const QString segunda = Celda(g, "ParadaId", 2).trimmed();
        // Nothing ticked: nothing is sent.
        I::Elegir(v.cmbAgenciasTrafico, QStringLiteral("COR001"));
        p.odbc.Textos.clear();
        v.cmdAplicar->click();
        QVERIFY(p.Llamadas(QStringLiteral("Agencias_Trafico_Empresas_Paradas_Update")).isEmpty());
        // A text that is no office is refused.
        I::Marcar(g, 1, true);
        I::Marcar(g, 2, true);
        v.cmbAgenciasTrafico->setEditText(QStringLiteral("XXX001 Ninguna"));
        v.cmdAplicar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Debe seleccionar una Agencia de Tráfico válida")});
        I::Elegir(v.cmbAgenciasTrafico, QStringLiteral("COR001"));
        p.odbc.Textos.clear();
        v.cmdAplicar->click();
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Agencias_Trafico_Empresas_Paradas_Update"));
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0].argumentos, (QStringList{primera, "COR001", "ZOL"}));
        QCOMPARE(l[1].argumentos, (QStringList{segunda, "COR001", "ZOL"}));
        QCOMPARE(p.Valor("SELECT Agencia FROM Agencias_Trafico_Paradas WHERE Empresa = 'ZOL' AND Parada = " + primera),
                 QStringLiteral("COR001"));
        // Searched again: the office shown, nothing ticked.
        QVERIFY(Celda(g, "Agencia", FilaCon(g, "ParadaId", primera)).startsWith(QStringLiteral("COR001")));
        QCOMPARE(Celda(g, "Asignado", 1), QStringLiteral("0"));
        // "Marcar todo" ticks every row.
        v.chkMarcarTodo->click();
        for (int f = 1; f <= g->MaxRows(); ++f)
            QCOMPARE(Celda(g, "Asignado", f), QStringLiteral("1"));
        // Another company empties the list.
        v.cmbEmpresas->setEditText(QStringLiteral("RPA"));
        QCOMPARE(g->MaxRows(), 0);
    }
};

ZOLM_PRUEBA(PruebaAgenciasTrafico)

#include "tst_AgenciasTrafico.moc"
