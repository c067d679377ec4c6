// The service data editor: what it loads, the marks it sends, the province
// and operator-id rules, its checks, and a save the server takes or refuses.
#include "Pruebas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "TableroDePrueba.h"
#include "platform/RelojSistema.h"
#include "services/tablero/frmServiciosDatosMod.h"
#include "ui/VentanaPendiente.h"

namespace {

// The editor on service 1003 of tomorrow, as the board opens it.
struct Editor {
    SesionTablero& s;
    std::unique_ptr<frmServiciosEnVenta> t;
    QString id;
    std::unique_ptr<frmServiciosDatosMod> d;

    explicit Editor(SesionTablero& sesion, const QString& antes = QString()) : s(sesion), t(sesion.TableroVisible())
    {
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy().addDays(1));
        id = t->dxDBGrid1->ValorEnfocado("ID").value();
        if (!antes.isEmpty())
            s.Sql(antes + " WHERE ServicioId = " + id);
        d = std::make_unique<frmServiciosDatosMod>(t.get());
        d->Fijar("Empresa", "ZOL").Fijar("Servicio", "1003").Fijar("Fecha", t->ValorColumnaFila("HD_FechaServicio"));
        d->Design();
        d->show();
    }
    QString Campo(const QString& campo) const { return s.Valor("SELECT " + campo + " FROM Servicios WHERE ServicioId = " + id); }
};

void ElegirTipo(frmServiciosDatosMod& d, const QString& texto)
{
    d.cmbServicioTipo->setCurrentIndex(d.cmbServicioTipo->findText(texto));
}

} // namespace

class PruebaServiciosDatosMod : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { VentanaPendiente::Limpiar(); }

    void cargaLosValoresDelServicio()
    {
        SesionTablero s;
        Editor e(s, "UPDATE Servicios SET IdOperador = '00012', EmpresaTransportista = 'RPA'");
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(e.d->txtServicio->text(), QString("1003"));
        QVERIFY(e.d->txtEmpresa->text().startsWith("ZOL"));
        QVERIFY(e.d->cmbEmpresaTransportista->currentText().startsWith("RPA"));
        QVERIFY(e.d->cmbServicioTipo->currentText().startsWith("N "));
        QCOMPARE(e.d->txtIdOperador->text(), QString("00012"));
        QCOMPARE(e.d->txtDesde->Fecha(), RelojSistema::Hoy());
        // Every combo starts disabled; the quality boxes follow the right.
        QVERIFY(!e.d->cmbCalidad->isEnabled() && !e.d->cmbEmpresaTransportista->isEnabled());
        QVERIFY(e.d->chkModificarCalidad->isEnabled());
        QVERIFY(!e.d->cmdModificar->isEnabled());
    }

    void sinElDerechoNoSeTocanLasCalidades()
    {
        SesionTablero s("DESPACH", "1003");
        Editor e(s);
        QVERIFY(!e.d->chkModificarCalidad->isEnabled());
        QVERIFY(!e.d->chkModificarCalidadLegal->isEnabled());
        QVERIFY(e.d->chkModificarEmpresaTransportista->isEnabled());
    }

    void lasMarcasDicenQueDatosCambian_data()
    {
        QTest::addColumn<QStringList>("casillas");
        QTest::addColumn<QString>("marcas");
        QTest::newRow("solo el transportista") << QStringList{"chkModificarEmpresaTransportista"} << "000010000";
        QTest::newRow("todas")
            << QStringList{"chkModificarCalidad", "chkModificarCalidadLegal", "chkModificarServicioTipo", "chkModificarProvincia",
                           "chkModificarEmpresaTransportista", "chkModificarServiciosTLegal", "chkModificarCNRTListaPaxAutom",
                           "chkModificarIdOperador"}
            << "111110111";
        QTest::newRow("ninguna") << QStringList{} << "000000000";
    }
    void lasMarcasDicenQueDatosCambian()
    {
        QFETCH(QStringList, casillas);
        QFETCH(QString, marcas);
        SesionTablero s;
        Editor e(s, "UPDATE Servicios SET ServicioTipo = 'P', Provincia = 'BUE'");
        for (const QString& c : casillas)
            e.d->findChild<QCheckBox*>(c)->setChecked(true);
        QCOMPARE(e.d->MarcasModificacion(), marcas);
        QCOMPARE(e.d->cmdModificar->isEnabled(), !casillas.isEmpty());
    }

    void quitarLaMarcaDevuelveElValorCargado()
    {
        SesionTablero s;
        Editor e(s);
        const QString cargado = e.d->cmbEmpresaTransportista->currentText();
        e.d->chkModificarEmpresaTransportista->setChecked(true);
        QVERIFY(e.d->cmbEmpresaTransportista->isEnabled() && e.d->cmdSeleccionarEmpresaTransportista->isEnabled());
        e.d->cmbEmpresaTransportista->setCurrentIndex(e.d->cmbEmpresaTransportista->findText("RPA", Qt::MatchStartsWith));
        QVERIFY(e.d->cmbEmpresaTransportista->currentText() != cargado);
        e.d->chkModificarEmpresaTransportista->setChecked(false);
        QCOMPARE(e.d->cmbEmpresaTransportista->currentText(), cargado);
        QVERIFY(!e.d->cmbEmpresaTransportista->isEnabled() && !e.d->cmdSeleccionarEmpresaTransportista->isEnabled());
    }

    void laProvinciaSigueAlTipoDeServicio()
    {
        {
            SesionTablero s;
            Editor e(s, "UPDATE Servicios SET ServicioTipo = 'P', Provincia = 'BUE'");
            QVERIFY(e.d->cmbProvincia->currentText().startsWith("BUE"));
            e.d->chkModificarServicioTipo->setChecked(true);
            ElegirTipo(*e.d, "N Nacional");
            QCOMPARE(e.d->cmbProvincia->currentText(), QString());
            QVERIFY(e.d->chkModificarProvincia->isChecked() && !e.d->chkModificarProvincia->isEnabled());
            QCOMPARE(e.d->MarcasModificacion().mid(3, 1), QString("1"));
        }
        SesionTablero s;
        Editor e(s);
        e.d->chkModificarServicioTipo->setChecked(true);
        ElegirTipo(*e.d, "I Internacional");
        QVERIFY(!e.d->chkModificarProvincia->isChecked());
        ElegirTipo(*e.d, "P Provincial");
        QVERIFY(e.d->chkModificarProvincia->isChecked() && e.d->chkModificarProvincia->isEnabled());
        QVERIFY(e.d->cmbProvincia->isEnabled());
        Pruebas::LimpiarGanchos();
        e.d->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Por favor, Ingrese una Provincia válida"});
        QVERIFY(e.d->isVisible());
    }

    void elIdOperadorSoloTomaDigitosYSeCompletaConCeros_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("un digito") << "7" << "00007";
        QTest::newRow("cinco digitos") << "12345" << "12345";
        QTest::newRow("letras ignoradas") << "1a2b" << "00012";
    }
    void elIdOperadorSoloTomaDigitosYSeCompletaConCeros()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        SesionTablero s;
        Editor e(s, "UPDATE Servicios SET IdOperador = ''");
        e.d->chkModificarIdOperador->setChecked(true);
        e.d->txtIdOperador->setFocus();
        QTest::keyClicks(e.d->txtIdOperador, tecleado);
        QTest::keyClick(e.d->txtIdOperador, Qt::Key_Backspace);
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e.d->txtIdOperador, &salida);
        QCOMPARE(e.d->txtIdOperador->text(), queda);
    }

    void lasFechasDeVigenciaSeControlan()
    {
        SesionTablero s;
        Editor e(s);
        e.d->chkModificarEmpresaTransportista->setChecked(true);
        e.d->txtDesde->SetFecha(RelojSistema::Hoy().addDays(1));
        e.d->txtHasta->SetFecha(RelojSistema::Hoy());
        Pruebas::LimpiarGanchos();
        e.d->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Por favor, La fecha de Vigencia de Inicio debe ser menor a la de finalización"});
        e.d->txtIgual->click();
        QCOMPARE(e.d->txtHasta->Fecha(), e.d->txtDesde->Fecha());
        QVERIFY(e.d->ValidarDatos());
    }

    void unRechazoDelServidorDejaElEditorAbiertoConLoTecleado()
    {
        SesionTablero s;
        Editor e(s);
        e.d->chkModificarEmpresaTransportista->setChecked(true);
        e.d->cmbEmpresaTransportista->setCurrentIndex(e.d->cmbEmpresaTransportista->findText("RPA", Qt::MatchStartsWith));
        const QDate lejos = RelojSistema::Hoy().addDays(400);
        e.d->txtDesde->SetFecha(lejos);
        e.d->txtHasta->SetFecha(lejos);
        Pruebas::LimpiarGanchos();
        e.d->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"No hay servicios 1003 para modificar entre el " + lejos.toString("dd/MM/yyyy") + " y el "
                             + lejos.toString("dd/MM/yyyy")});
        QVERIFY(e.d->isVisible());
        QVERIFY(!e.d->Exito);
        QVERIFY(e.d->cmbEmpresaTransportista->currentText().startsWith("RPA"));
        QCOMPARE(e.Campo("EmpresaTransportista"), QString("ZOL"));
    }

    void unaGrabacionCambiaLosServiciosYSuHistoria()
    {
        SesionTablero s;
        Editor e(s);
        e.d->chkModificarEmpresaTransportista->setChecked(true);
        e.d->cmbEmpresaTransportista->setCurrentIndex(e.d->cmbEmpresaTransportista->findText("RPA", Qt::MatchStartsWith));
        e.d->chkModificarIdOperador->setChecked(true);
        e.d->txtIdOperador->setText("00042");
        e.d->txtDesde->SetFecha(RelojSistema::Hoy().addDays(1));
        e.d->txtHasta->SetFecha(RelojSistema::Hoy().addDays(1));
        Pruebas::LimpiarGanchos();
        e.d->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se modificaron 1 servicios."});
        QVERIFY(e.d->Exito);
        QVERIFY(!e.d->isVisible());
        QCOMPARE(e.Campo("EmpresaTransportista || ' ' || IdOperador"), QString("RPA 00042"));
        QCOMPARE(s.Valor("SELECT group_concat(Tipo, ',') FROM ServiciosHistoria WHERE ServicioId = " + e.id), QString("ET,IO"));
    }

    void elTableroRechazaFueraDeLineaYEliminados_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("fuera de linea") << "FL" << "No se puede modificar un servicio fuera de línea";
        QTest::newRow("eliminado") << "SE" << "No se puede realizar esta operación con servicios eliminados";
    }
    void elTableroRechazaFueraDeLineaYEliminados()
    {
        QFETCH(QString, estado);
        QFETCH(QString, mensaje);
        SesionTablero s;
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy().addDays(1));
        s.Sql("UPDATE Servicios SET Estado = '" + estado + "' WHERE ServicioId = " + t->dxDBGrid1->ValorEnfocado("ID").value());
        t->BuscarServicios();
        Pruebas::LimpiarGanchos();
        t->ModificarTipoServicio();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaServiciosDatosMod)
#include "tst_ServiciosDatosMod.moc"
