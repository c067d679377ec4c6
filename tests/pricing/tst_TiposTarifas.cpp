// The fare types: the editor's checks and the server's answers, annulling
// and activating from the list (never a system type), and assigning a type
// to services, where a refused row stays marked and the window stays open.
#include <QCheckBox>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/fpText.h"
#include "pricing/tipos/frmTiposTarifas.h"
#include "pricing/tipos/frmTiposTarifasABM.h"
#include "pricing/tipos/frmTiposTarifasAsi.h"

class PruebaTiposTarifas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elEditorCompruebaCodigoYNombre_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin codigo") << "  " << "Algo" << "Debe ingresar un Código de 2 caracteres";
        QTest::newRow("un caracter") << "A" << "Algo" << "El Código debe tener 2 caracteres (sin espacios)";
        QTest::newRow("un caracter y blanco") << "A " << "Algo" << "El Código debe tener 2 caracteres (sin espacios)";
        QTest::newRow("guion") << "A-" << "Algo" << "El Código debe contener solo números y/o letras";
        QTest::newRow("acento") << "Á1" << "Algo" << "El Código debe contener solo números y/o letras";
        QTest::newRow("sin nombre") << "Z9" << "   " << "Debe ingresar un Nombre";
        QTest::newRow("comilla") << "Z9" << "D'Oro" << "Hay caracteres no válidos en Nombre";
        QTest::newRow("eñe y cifra") << QStringLiteral("ñ1") << "Eñe" << "";
        QTest::newRow("cifras") << "07" << "Siete" << "";
    }
    void elEditorCompruebaCodigoYNombre()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        frmTiposTarifasABM v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        v.txtCodigo->setText(codigo);
        v.txtNombre->setText(nombre);
        QCOMPARE(v.ValidarDatos(), mensaje.isEmpty());
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }

    void unAltaGrabaYUnCodigoRepetidoSeRechaza()
    {
        PreciosDePrueba p;
        auto alta = [&p](const QString& codigo, const QString& nombre) {
            auto* v = new frmTiposTarifasABM;
            v->Empresa = QStringLiteral("ZOL");
            bool visible = true;
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasABM"), [&](QWidget*) {
                v->txtCodigo->setText(codigo);
                v->txtNombre->setText(nombre);
                v->cmdAceptar->click();
                visible = v->isVisible();
                if (visible)
                    v->cmdCancelar->click();
            });
            Plataforma::MostrarModal(v);
            const bool cancelo = v->Cancelo;
            delete v;
            return std::pair{visible, cancelo};
        };
        // The name keeps its leading blanks, loses its trailing ones.
        QCOMPARE(alta(QStringLiteral("PX"), QStringLiteral(" Prueba  ")), std::pair(false, false));
        QCOMPARE(p.Valor("SELECT '[' || Descripcion || ']' || Anulado || Sistema || Usuario FROM Tarifarios_Tipos "
                         "WHERE Empresa = 'ZOL' AND Codigo = 'PX'"),
                 QStringLiteral("[ Prueba]00SUPERV"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(alta(QStringLiteral("PX"), QStringLiteral("Otra")), std::pair(true, true));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Ya existe un tipo de tarifa con ese Código.")});
        QCOMPARE(p.Valor("SELECT Descripcion FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'PX'"),
                 QStringLiteral(" Prueba"));
    }

    void cerrarElEditorPorSuMarcoLoCancela()
    {
        PreciosDePrueba p;
        frmTiposTarifasABM v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        v.show();
        v.close();
        QVERIFY(v.Cancelo);
    }

    void laListaAnulaYActivaPeroNoUnTipoDeSistema()
    {
        PreciosDePrueba p;
        frmTiposTarifas v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        vaSpread* g = v.grTiposTarifas;
        const int corporativo = FilaCon(g, "Codigo", "TC");
        const int sistema = FilaCon(g, "Codigo", "WEB");
        QVERIFY(corporativo > 0 && sistema > 0);
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("&Anular"));

        // A system type is refused before any question.
        g->SetActiveCell(1, sistema);
        v.cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No puede anular el tipo de tarifa de sistema")});
        Pruebas::LimpiarGanchos();

        // No keeps it; Yes annuls it and the list shows it annulled.
        g->SetActiveCell(1, corporativo);
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        v.cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{QStringLiteral("¿Esta Seguro que desea Anular el Tipo de Tarifa seleccionado?")});
        QCOMPARE(p.Valor("SELECT Anulado FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'TC'"), QStringLiteral("0"));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("¿Esta Seguro que desea Anular el Tipo de Tarifa seleccionado?"),
                              QStringLiteral("El tipo de tarifa se Anuló con Exito.")}));
        QCOMPARE(p.Valor("SELECT Anulado FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'TC'"), QStringLiteral("1"));
        const int otraVez = FilaCon(g, "Codigo", "TC");
        QCOMPARE(Celda(g, "Anulado", otraVez).trimmed(), QStringLiteral("1"));
        g->SetActiveCell(1, otraVez);
        v.ActualizarBotonAnular(otraVez);
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("&Activar"));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("¿Esta Seguro que desea Activar el Tipo de Tarifa seleccionado?"),
                              QStringLiteral("El tipo de tarifa se Activó con Exito.")}));
        QCOMPARE(p.Valor("SELECT Anulado FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'TC'"), QStringLiteral("0"));
        // The server refuses a system type too.
        QCOMPARE(p.Valor("SELECT Anulado FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'WEB'"), QStringLiteral("0"));
    }

    void modificarLlevaLosDatosDeLaFilaAlEditor()
    {
        PreciosDePrueba p;
        frmTiposTarifas v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        vaSpread* g = v.grTiposTarifas;
        g->SetActiveCell(1, FilaCon(g, "Codigo", "TC"));
        QString codigo, nombre;
        bool codigoEditable = true;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasABM"), [&](QWidget* w) {
            auto* e = static_cast<frmTiposTarifasABM*>(w);
            codigo = e->txtCodigo->text();
            nombre = e->txtNombre->text();
            codigoEditable = e->txtCodigo->isEnabled();
            e->txtNombre->setText(QStringLiteral("Empresas"));
            e->cmdAceptar->click();
        });
        v.cmdModificar->click();
        QCOMPARE(codigo, QStringLiteral("TC"));
        QCOMPARE(nombre, QStringLiteral("Corporativo"));
        QVERIFY(!codigoEditable);
        QCOMPARE(p.Valor("SELECT Descripcion FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'TC'"),
                 QStringLiteral("Empresas"));
        QCOMPARE(Celda(g, "Nombre", FilaCon(g, "Codigo", "TC")).trimmed(), QStringLiteral("Empresas"));

        // A longer code of before is kept whole.
        g->SetActiveCell(1, FilaCon(g, "Codigo", "GEN"));
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasABM"), [&](QWidget* w) {
            auto* e = static_cast<frmTiposTarifasABM*>(w);
            codigo = e->txtCodigo->text();
            e->txtNombre->setText(QStringLiteral("General de tarifas"));
            e->cmdAceptar->click();
        });
        v.cmdModificar->click();
        QCOMPARE(codigo, QStringLiteral("GEN"));
        QCOMPARE(p.Valor("SELECT Descripcion FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'GEN'"),
                 QStringLiteral("General de tarifas"));

        // A system type is shown, not edited.
        g->SetActiveCell(1, FilaCon(g, "Codigo", "WEB"));
        bool aceptarHabilitado = true, sistemaMarcado = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasABM"), [&](QWidget* w) {
            auto* e = static_cast<frmTiposTarifasABM*>(w);
            aceptarHabilitado = e->cmdAceptar->isEnabled();
            sistemaMarcado = e->chkSisitema->isChecked();
            e->cmdCancelar->click();
        });
        v.cmdModificar->click();
        QVERIFY(!aceptarHabilitado);
        QVERIFY(sistemaMarcado);
    }

    void laAsignacionDejaMarcadasLasFilasRechazadas()
    {
        PreciosDePrueba p;
        p.llamador.Exito = true;
        auto* v = new frmTiposTarifasAsi(&p.llamador);
        v->Empresa = QStringLiteral("ZOL");
        v->TipoDeOperacion = QStringLiteral("M");
        bool visible = false;
        QList<LlamadaEnviada> llamadas;
        QStringList servicios, salidas;
        QString cambios;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasAsi"), [&](QWidget*) {
            vaSpread* g = v->grdPrincipal;
            QVERIFY(g->MaxRows() >= 2);
            // Only types in force: the annulled one is not offered.
            QVERIFY(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("TC")) >= 0);
            QCOMPARE(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("TE")), -1);
            // A text that is no item is refused.
            v->cmbTiposTarifas->setEditText(QStringLiteral("TE Temporada alta"));
            g->SetFilaSeleccionada(1, true);
            v->cmdAplicar->click();
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Seleccione un tipo de tarifa válido")});
            Pruebas::LimpiarGanchos();
            v->cmbTiposTarifas->setCurrentIndex(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("TC")));
            v->cmdAplicar->click();
            g->SetFilaSeleccionada(1, false);
            g->SetFilaSeleccionada(2, true);
            v->cmbTiposTarifas->setCurrentIndex(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("MI")));
            v->cmdAplicar->click();
            QVERIFY(Celda(g, "Tipo Tarifa", 1).startsWith(QStringLiteral("TC ")));
            QVERIFY(Celda(g, "Tipo Tarifa", 2).startsWith(QStringLiteral("MI ")));
            for (int f = 1; f <= 2; ++f) {
                servicios << Celda(g, "Codigo", f);
                salidas << QDateTime::fromString(Celda(g, "FechaAsignar", f) + ' ' + Celda(g, "Hora", f), "dd/MM/yyyy HH:mm")
                               .toString("MM/dd/yyyy HH:mm");
            }
            // Meanwhile the second type is annulled.
            p.Sql(QStringLiteral("UPDATE Tarifarios_Tipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Codigo = 'MI'"));
            p.odbc.Textos.clear();
            v->cmdAceptar->click();
            llamadas = p.Llamadas(QStringLiteral("Servicios_Tipo_Tarifa_Asi"));
            visible = v->isVisible();
            for (int f = 1; f <= g->MaxRows(); ++f)
                cambios += Celda(g, "Cambio", f).trimmed();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            v->cmdCancelar->click();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(visible);
        QVERIFY(!p.llamador.Exito);
        QCOMPARE(Pruebas::TextosMostrados().first(), QStringLiteral("El tipo de tarifa MI no existe o está anulado"));
        QCOMPARE(cambios.left(2), QStringLiteral("01"));
        QCOMPARE(cambios.mid(2), QString(cambios.size() - 2, u'0'));
        // One call per marked row: the code of the type, the departure month first.
        QCOMPARE(llamadas.size(), 2);
        QCOMPARE(llamadas[0].argumentos, (QStringList{"ZOL", servicios[0], salidas[0], "TC", "SUPERV"}));
        QCOMPARE(llamadas[1].argumentos, (QStringList{"ZOL", servicios[1], salidas[1], "MI", "SUPERV"}));
        QCOMPARE(p.Valor(QStringLiteral("SELECT TarifaTipo FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND "
                                        "strftime('%m/%d/%Y %H:%M', Fecha) = '%2'")
                             .arg(servicios[0], salidas[0])),
                 QStringLiteral("TC"));
        delete v;
    }

    void laAsignacionAceptadaCierraYAvisaAlTablero()
    {
        PreciosDePrueba p;
        auto* v = new frmTiposTarifasAsi(&p.llamador);
        v->Empresa = QStringLiteral("ZOL");
        bool visible = true;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasAsi"), [&](QWidget*) {
            v->grdPrincipal->SetFilaSeleccionada(1, true);
            v->cmbTiposTarifas->setCurrentIndex(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("TC")));
            v->cmdAplicar->click();
            v->cmdAceptar->click();
            visible = v->isVisible();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(!visible);
        QVERIFY(p.llamador.Exito);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Los cambios fueron realizados con éxito")});
        delete v;
    }

    void soloConsultaNoAplica()
    {
        PreciosDePrueba p;
        frmTiposTarifasAsi v;
        v.Empresa = QStringLiteral("ZOL");
        v.TipoDeOperacion = QStringLiteral("C");
        QVERIFY(v.Cargar());
        QVERIFY(!v.cmdAplicar->isEnabled());
    }
};

ZOLM_PRUEBA(PruebaTiposTarifas)

#include "tst_TiposTarifas.moc"
