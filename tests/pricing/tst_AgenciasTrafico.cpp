// The traffic offices of a dated service and of a model (the office of its
// own sent as assigned, a refused save that keeps the window open) and the
// traffic office of the stops of a province, each ticked with the mouse on
// the shown window; the saves the server refuses keep the ticks and store
// nothing.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "pricing/agencies/frmAgenciasTrafico.h"
#include "platform/Mensajes.h"
#include "pricing/agencies/frmAgenciasTraficoParadas.h"

namespace {
namespace tst_AgenciasTraficoInterno {

// A row's "Asignado" box clicked; false when the grid lacks the office.
bool Tildar(vaSpread* g, const QString& codigoColumna, const QString& codigo)
{
    const int fila = FilaCon(g, codigoColumna, codigo);
    if (fila == 0) {
        qWarning("the grid lists no %s", qPrintable(codigo));
        return false;
    }
    return Usuario::ClicCelda(g, ColumnaDe(g, QStringLiteral("Asignado")), fila);
}

// A dated service of ZOL on route 101 (of the office given, when given): its id.
QString ServicioId(const PreciosDePrueba& p, const QString& oficina = QString())
{
    return p.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Recorrido = 101%1 "
                                  "ORDER BY Fecha LIMIT 1")
                       .arg(oficina.isEmpty() ? QString() : QStringLiteral(" AND AgenciaTrafico = '%1'").arg(oficina)));
}

// The window of a dated service, as the board opens it.
frmAgenciasTrafico* DeServicio(PreciosDePrueba& p, const QString& id)
{
    auto* v = new frmAgenciasTrafico(&p.llamador);
    v->Tipo = QStringLiteral("S");
    v->Empresa = QStringLiteral("ZOL");
    v->Servicio = p.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
    v->Fecha = p.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
    v->FechaDMA = QStringLiteral("dia mostrado");
    return v;
}

QString Oficinas(const PreciosDePrueba& p, const QString& id)
{
    return p.Valor("SELECT group_concat(Agencia) FROM (SELECT Agencia FROM Servicios_Agencias_Trafico WHERE ServicioId = " + id
                   + " ORDER BY Agencia)");
}

// The province of the stops searched, chosen in the shown window.
bool BuscarParadas(frmAgenciasTraficoParadas& v)
{
    return ElegirCodigo(v.cmbPais, QStringLiteral("ARG")) && ElegirCodigo(v.cmbProvincia, QStringLiteral("01"))
        && Usuario::Pulsar(v.cmdBuscar);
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
        const QString id = I::ServicioId(p, QStringLiteral("RET001"));
        QVERIFY2(!id.isEmpty(), "the demo has no active service of ZOL on route 101 of office RET001");
        const QString servicio = p.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        // The calls carry the departure month first.
        const QString mesPrimero = p.Valor("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
        p.Sql("DELETE FROM Servicios_Agencias_Trafico WHERE ServicioId = " + id);
        auto* v = I::DeServicio(p, id);
        QList<LlamadaEnviada> llamadas;
        bool visible = true, fechaVisible = false;
        QString propia, otra;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasTrafico"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            vaSpread* g = v->grdAgencias;
            fechaVisible = v->txtFecha->isVisible();
            QCOMPARE(v->txtFecha->text(), QStringLiteral("dia mostrado"));
            // The service's own office is fixed; the others are not assigned.
            propia = Celda(g, "Asignado", FilaCon(g, "Codigo", "RET001"));
            otra = Celda(g, "Asignado", FilaCon(g, "Codigo", "COR001"));
            QVERIFY(I::Tildar(g, "Codigo", "RET001"));
            QCOMPARE(Celda(g, "Asignado", FilaCon(g, "Codigo", "RET001")), propia);
            QVERIFY(I::Tildar(g, "Codigo", "COR001"));
            QVERIFY(I::Tildar(g, "Codigo", "TUC001"));
            QVERIFY(I::Tildar(g, "Codigo", "TUC001"));   // and taken back
            p.odbc.Textos.clear();
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            llamadas = p.Llamadas(QStringLiteral("Servicios_Agencias_Trafico_Insert"));
            visible = v->isVisible();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(fechaVisible);
        QCOMPARE(propia, QStringLiteral("2"));
        QCOMPARE(otra, QStringLiteral("0"));
        QVERIFY(!visible);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(llamadas.size(), 1);
        QCOMPARE(llamadas[0].argumentos, (QStringList{"ZOL", servicio, mesPrimero}));
        // The own office stays the service's own, not a row of the list.
        QCOMPARE(I::Oficinas(p, id), QStringLiteral("COR001"));
        delete v;
    }

    // The service's offices refused by the server: the right taken away
    // meanwhile, the office ticked no longer a traffic office, or the call
    // fails. The refusal is the only message, the window stays with the
    // box ticked, and the service keeps the offices it had.
    void unaAsignacionRechazadaDejaLaVentanaAbierta_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin el derecho") << SinDerecho(QStringLiteral("Asignar Agencias de Trafico"))
                                        << "No posee permisos para asignar agencias de tráfico";
        QTest::newRow("ya no es de tráfico") << "UPDATE Agencias SET EsTrafico = 'N' WHERE Agencia = 'TUC001'"
                                             << "La agencia TUC001 no es una agencia de tráfico de la empresa";
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor";
    }
    void unaAsignacionRechazadaDejaLaVentanaAbierta()
    {
        namespace I = tst_AgenciasTraficoInterno;
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        const QString id = I::ServicioId(p);
        QVERIFY2(!id.isEmpty(), "the demo has no active service of ZOL on route 101");
        const QString antes = I::Oficinas(p, id);
        auto* v = I::DeServicio(p, id);
        bool visible = false;
        QString tildada;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasTrafico"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            QVERIFY(I::Tildar(v->grdAgencias, "Codigo", "TUC001"));
            const RechazoOCambio rechazo(p.servidor, QStringLiteral("Servicios_Agencias_Trafico_Insert"), cambio, mensaje);
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            QVERIFY(rechazo.Alcanzado());
            visible = v->isVisible();
            tildada = Celda(v->grdAgencias, "Asignado", FilaCon(v->grdAgencias, "Codigo", "TUC001"));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(v->cmdCancelar));
        });
        Plataforma::MostrarModal(v);
        QVERIFY(visible);
        QCOMPARE(tildada, QStringLiteral("1"));
        const QStringList textos = Pruebas::TextosMostrados();
        // The ticks still unsaved, "Cancelar" asks before they are lost.
        QVERIFY2(textos.size() == 2 && textos.first().contains(mensaje) && textos.last() == Pruebas::kPerderCambios,
                 qPrintable(textos.join(u'|')));
        QCOMPARE(I::Oficinas(p, id), antes);
        delete v;
    }

    void lasOficinasDeUnModeloNoLlevanFecha()
    {
        namespace I = tst_AgenciasTraficoInterno;
        PreciosDePrueba p;
        const QString modelo = p.Valor("SELECT Modelo FROM Modelos_Agencias_Trafico WHERE Empresa = 'ZOL' AND "
                                       "Agencia = 'RET001' ORDER BY Modelo LIMIT 1");
        QVERIFY2(!modelo.isEmpty(), "the demo gives no model of ZOL the traffic office RET001");
        auto* v = new frmAgenciasTrafico(&p.llamador);
        v->Tipo = QStringLiteral("M");
        v->Empresa = QStringLiteral("ZOL");
        v->Servicio = modelo;
        bool fechaVisible = true, visible = true;
        QString retiro;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasTrafico"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            vaSpread* g = v->grdAgencias;
            fechaVisible = v->txtFecha->isVisible() || v->lblFecha->isVisible();
            retiro = Celda(g, "Asignado", FilaCon(g, "Codigo", "RET001"));
            QVERIFY(I::Tildar(g, "Codigo", "RET001"));
            QVERIFY(I::Tildar(g, "Codigo", "MDZ001"));
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            visible = v->isVisible();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(!fechaVisible);
        QCOMPARE(retiro, QStringLiteral("1"));
        QVERIFY(!visible);
        const QStringList guardadas = p.Valor("SELECT group_concat(Agencia) FROM Modelos_Agencias_Trafico WHERE "
                                              "Empresa = 'ZOL' AND Modelo = '" + modelo + "'").split(u',');
        QVERIFY(guardadas.contains(QStringLiteral("MDZ001")));
        QVERIFY(!guardadas.contains(QStringLiteral("RET001")));
        delete v;
    }

    // The model's offices refused: the office ticked no longer a traffic
    // office meanwhile, or the call fails. The model keeps its offices.
    void lasOficinasDeUnModeloRechazadas_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("ya no es de tráfico") << "UPDATE Agencias SET EsTrafico = 'N' WHERE Agencia = 'MDZ001'"
                                             << "La agencia MDZ001 no es una agencia de tráfico de la empresa";
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor";
    }
    void lasOficinasDeUnModeloRechazadas()
    {
        namespace I = tst_AgenciasTraficoInterno;
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        const QString modelo = p.Valor("SELECT Modelo FROM Modelos_Agencias_Trafico WHERE Empresa = 'ZOL' AND "
                                       "Agencia = 'RET001' ORDER BY Modelo LIMIT 1");
        QVERIFY2(!modelo.isEmpty(), "the demo gives no model of ZOL the traffic office RET001");
        const QString oficinas = "SELECT group_concat(Agencia) FROM (SELECT Agencia FROM Modelos_Agencias_Trafico WHERE "
                                 "Empresa = 'ZOL' AND Modelo = '" + modelo + "' ORDER BY Agencia)";
        const QString antes = p.Valor(oficinas);
        auto* v = new frmAgenciasTrafico(&p.llamador);
        v->Tipo = QStringLiteral("M");
        v->Empresa = QStringLiteral("ZOL");
        v->Servicio = modelo;
        bool visible = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasTrafico"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            QVERIFY(I::Tildar(v->grdAgencias, "Codigo", "RET001"));
            QVERIFY(I::Tildar(v->grdAgencias, "Codigo", "MDZ001"));
            const RechazoOCambio rechazo(p.servidor, QStringLiteral("Modelos_Agencias_Trafico_Insert"), cambio, mensaje);
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            QVERIFY(rechazo.Alcanzado());
            visible = v->isVisible();
            QCOMPARE(Celda(v->grdAgencias, "Asignado", FilaCon(v->grdAgencias, "Codigo", "MDZ001")), QStringLiteral("1"));
            QCOMPARE(Celda(v->grdAgencias, "Asignado", FilaCon(v->grdAgencias, "Codigo", "RET001")), QStringLiteral("0"));
            QVERIFY(Usuario::Pulsar(v->cmdCancelar));
        });
        Plataforma::MostrarModal(v);
        QVERIFY(visible);
        const QStringList textos = Pruebas::TextosMostrados();
        QVERIFY2(textos.size() == 2 && textos.first().contains(mensaje) && textos.last() == Pruebas::kPerderCambios,
                 qPrintable(textos.join(u'|')));
        QCOMPARE(p.Valor(oficinas), antes);
        delete v;
    }

    void lasParadasTildadasTomanLaOficinaElegida()
    {
        namespace I = tst_AgenciasTraficoInterno;
        PreciosDePrueba p;
        frmAgenciasTraficoParadas v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(v.cmbEmpresas->currentText().startsWith(QStringLiteral("ZOL")));
        // With no stops listed the office is not applied.
        QVERIFY(Usuario::Pulsar(v.cmdAplicar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{QStringLiteral("No existen Paradas seleccionadas")});
        // Country and province are asked for in turn.
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{QStringLiteral("Debe seleccionar un Pais")});
        QVERIFY(ElegirCodigo(v.cmbPais, QStringLiteral("ARG")));
        QVERIFY(Usuario::PulsarConLetra(v.cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{QStringLiteral("Debe seleccionar una Provincia")});
        QVERIFY(ElegirCodigo(v.cmbProvincia, QStringLiteral("01")));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        vaSpread* g = v.grdParadas;
        QVERIFY2(g->MaxRows() >= 2, "the demo has fewer than two stops in province 01");
        const QString primera = Celda(g, "ParadaId", 1).trimmed();
        const QString segunda = Celda(g, "ParadaId", 2).trimmed();
        // Nothing ticked: nothing is sent.
        QVERIFY(ElegirCodigo(v.cmbAgenciasTrafico, QStringLiteral("COR001")));
        p.odbc.Textos.clear();
        QVERIFY(Usuario::Pulsar(v.cmdAplicar));
        QVERIFY(p.Llamadas(QStringLiteral("Agencias_Trafico_Empresas_Paradas_Update")).isEmpty());
        // A text that is no office is emptied as the combo is left.
        QVERIFY(I::Tildar(g, "ParadaId", primera));
        QVERIFY(I::Tildar(g, "ParadaId", segunda));
        QVERIFY(TeclearEnCombo(v.cmbAgenciasTrafico, QStringLiteral("XXX001 Ninguna")) && Usuario::Tab());
        QCOMPARE(v.cmbAgenciasTrafico->currentText(), QString());
        QVERIFY(ElegirCodigo(v.cmbAgenciasTrafico, QStringLiteral("COR001")));
        QVERIFY(Usuario::Pulsar(v.cmdAplicar));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(p.Valor("SELECT Agencia FROM Agencias_Trafico_Paradas WHERE Empresa = 'ZOL' AND Parada = " + primera),
                 QStringLiteral("COR001"));
        QCOMPARE(p.Valor("SELECT Agencia FROM Agencias_Trafico_Paradas WHERE Empresa = 'ZOL' AND Parada = " + segunda),
                 QStringLiteral("COR001"));
        // Searched again: the office shown, nothing ticked.
        QVERIFY(Celda(g, "Agencia", FilaCon(g, "ParadaId", primera)).startsWith(QStringLiteral("COR001")));
        QCOMPARE(Celda(g, "Asignado", 1), QStringLiteral("0"));
        // "Marcar todo" ticks every row.
        QVERIFY(Usuario::Pulsar(v.chkMarcarTodo));
        for (int f = 1; f <= g->MaxRows(); ++f)
            QCOMPARE(Celda(g, "Asignado", f), QStringLiteral("1"));
        // Another company, with every row ticked, empties the list once the user lets the ticks go.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(ElegirCodigo(v.cmbEmpresas, QStringLiteral("RPA")));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QCOMPARE(g->MaxRows(), 0);
    }

    // Stops ticked and not applied, then another company or another search:
    // asked about once; "No" keeps the company, the list and the ticks; "Sí"
    // goes on; with nothing ticked nothing is asked.
    void otraEmpresaOBusquedaConTildesPreguntaAntes_data()
    {
        QTest::addColumn<bool>("buscar");
        QTest::newRow("otra empresa") << false;
        QTest::newRow("buscar otra vez") << true;
    }
    void otraEmpresaOBusquedaConTildesPreguntaAntes()
    {
        namespace I = tst_AgenciasTraficoInterno;
        QFETCH(bool, buscar);
        PreciosDePrueba p;
        frmAgenciasTraficoParadas v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(I::BuscarParadas(v));
        vaSpread* g = v.grdParadas;
        QVERIFY2(g->MaxRows() >= 1, "the demo has no stop in province 01");
        const int filas = g->MaxRows();
        const QString empresa = v.cmbEmpresas->currentText();
        const QString parada = Celda(g, "ParadaId", 1).trimmed();
        QVERIFY(I::Tildar(g, "ParadaId", parada));
        const auto hacer = [&] { return buscar ? Usuario::Pulsar(v.cmdBuscar) : ElegirCodigo(v.cmbEmpresas, QStringLiteral("RPA")); };

        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        hacer();   // refused: a company chosen shows the old one back
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QCOMPARE(v.cmbEmpresas->currentText(), empresa);
        QCOMPARE(g->MaxRows(), filas);
        QCOMPARE(Celda(g, "Asignado", FilaCon(g, "ParadaId", parada)), QStringLiteral("1"));

        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(hacer());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        if (buscar) {
            QCOMPARE(g->MaxRows(), filas);
            QCOMPARE(Celda(g, "Asignado", FilaCon(g, "ParadaId", parada)), QStringLiteral("0"));
            QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        } else {
            QCOMPARE(g->MaxRows(), 0);
            QVERIFY(ElegirCodigo(v.cmbEmpresas, QStringLiteral("ZOL")));
        }
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
    }

    // The stops' office refused by the server at the second stop: the office
    // chosen no longer a traffic office meanwhile, or the call fails. The
    // refusal is the only message, no stop takes the office (the first one's
    // change is undone with the rest), and the ticks stay for another try.
    void lasParadasRechazadasNoCambianNinguna_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("ya no es de tráfico") << "UPDATE Agencias SET EsTrafico = 'N' WHERE Agencia = 'COR001'"
                                             << "La agencia COR001 no es una agencia de tráfico de la empresa ZOL";
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor";
    }
    void lasParadasRechazadasNoCambianNinguna()
    {
        namespace I = tst_AgenciasTraficoInterno;
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        frmAgenciasTraficoParadas v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(I::BuscarParadas(v));
        vaSpread* g = v.grdParadas;
        QVERIFY2(g->MaxRows() >= 2, "the demo has fewer than two stops in province 01");
        const QString primera = Celda(g, "ParadaId", 1).trimmed();
        const QString segunda = Celda(g, "ParadaId", 2).trimmed();
        const QString oficinas = "SELECT group_concat(Parada || ':' || Agencia) FROM Agencias_Trafico_Paradas WHERE Empresa = 'ZOL' "
                                 "AND Parada IN (" + primera + ", " + segunda + ")";
        const QString antes = p.Valor(oficinas);
        QVERIFY(ElegirCodigo(v.cmbAgenciasTrafico, QStringLiteral("COR001")));
        QVERIFY(I::Tildar(g, "ParadaId", primera));
        QVERIFY(I::Tildar(g, "ParadaId", segunda));
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty()) {
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Agencias_Trafico_Empresas_Paradas_Update"), mensaje,
                                                        RechazoServidor::Forma::Error);
            rechazo->DesdeLaLlamada(2);
        } else {
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Agencias_Trafico_Empresas_Paradas_Update"), [&p, cambio] { p.Sql(cambio); });
        }
        QVERIFY(Usuario::Pulsar(v.cmdAplicar));
        QVERIFY(rechazo ? rechazo->Rechazadas() == 1 : otro->Veces() == 1);
        const QStringList textos = Pruebas::TextosMostrados();
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
        QCOMPARE(p.Valor(oficinas), antes);
        QCOMPARE(Celda(g, "Asignado", FilaCon(g, "ParadaId", primera)), QStringLiteral("1"));
        QCOMPARE(Celda(g, "Asignado", FilaCon(g, "ParadaId", segunda)), QStringLiteral("1"));
        QVERIFY(v.cmbAgenciasTrafico->currentText().startsWith(QStringLiteral("COR001")));
    }
};

ZOLM_PRUEBA(PruebaAgenciasTrafico)

#include "tst_AgenciasTrafico.moc"
