// The agencies' current accounts: the movement types (what a row of the
// system or used allows, a new type, the right the server asks for) and the
// entry of a movement (the checks, the exact amount, a refused entry that
// keeps what was typed).
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "pricing/cuentas/frmAgenciasCtaCteAlta.h"
#include "pricing/cuentas/frmAgenciasMovimientos.h"
#include "pricing/cuentas/frmAgenciasMovimientosABM.h"

class PruebaCuentas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void losTiposDelSistemaOUsadosNoSeModifican()
    {
        PreciosDePrueba p;
        frmAgenciasMovimientos v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        vaSpread* g = v.Gr_MovAge;
        QVERIFY(v.B_MovAgr->isEnabled());
        const struct {
            const char* codigo;
            bool modificar, anular;
        } casos[] = {{"REC", false, false}, {"DEP", false, true}, {"COM", true, true}};
        for (const auto& c : casos) {
            const int fila = FilaCon(g, "Codigo", QString::fromLatin1(c.codigo));
            QVERIFY2(fila > 0, c.codigo);
            v.AplicarReglas(fila);
            QVERIFY2(v.B_MovMod->isEnabled() == c.modificar, c.codigo);
            QVERIFY2(v.cmdAnular->isEnabled() == c.anular, c.codigo);
        }
        // The annulled ones are listed apart and can be activated.
        const int activos = g->MaxRows();
        v.chkAnulado->click();
        QCOMPARE(g->MaxRows(), 1);
        QCOMPARE(Celda(g, "Codigo", 1).trimmed(), QStringLiteral("ANT"));
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("&Activar"));
        g->SetActiveCell(1, 1);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Activación exitosa"));
        QCOMPARE(g->MaxRows(), 0);
        v.chkAnulado->click();
        QCOMPARE(g->MaxRows(), activos + 1);
    }

    void unTipoNuevoSeGrabaYSinDerechoSeRechaza()
    {
        PreciosDePrueba p;
        frmAgenciasMovimientos v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        const int antes = v.Gr_MovAge->MaxRows();
        const auto alta = [&v](const QString& codigo, bool* visible) {
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasMovimientosABM"), [codigo, visible](QWidget* w) {
                auto* e = static_cast<frmAgenciasMovimientosABM*>(w);
                e->cmdAceptar->click();
                e->txtMovCod->setText(codigo);
                e->cmdAceptar->click();
                e->txtMovDes->setText(QStringLiteral("Viáticos"));
                e->chkCtaCte->setChecked(true);
                e->chkMovTip->setChecked(true);
                e->cmdAceptar->click();
                *visible = e->isVisible();
                if (*visible)
                    e->cmdCancelar->click();
            });
            v.B_MovAgr->click();
        };
        bool visible = true;
        alta(QStringLiteral("via"), &visible);
        QVERIFY(!visible);
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("Debe ingresar un código de movimiento"),
                              QStringLiteral("Debe ingresar la descripción del movimiento")}));
        QCOMPARE(p.Valor("SELECT Descripcion || CtaCte || CajaAgencia || Suma || Sistema || AltaUsuario FROM "
                         "Agencias_Movimientos_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'VIA'"),
                 QStringLiteral("Viáticos1010SUPERV"));
        QCOMPARE(v.Gr_MovAge->MaxRows(), antes + 1);
        // The same code again.
        Pruebas::LimpiarGanchos();
        alta(QStringLiteral("VIA"), &visible);
        QVERIFY(visible);
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Error en Grabación, el código ya existe"));
        // A user without the right.
        Pruebas::LimpiarGanchos();
        p.app.Usuario = QStringLiteral("NADIE");
        alta(QStringLiteral("VI2"), &visible);
        QVERIFY(visible);
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No posee permisos para actualizar los tipos de movimiento"));
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_Movimientos_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'VI2'"),
                 QStringLiteral("0"));
    }

    void unMovimientoSeIngresaConSuImporteExacto()
    {
        PreciosDePrueba p;
        frmAgenciasCtaCteAlta v;
        v.Empresa = QStringLiteral("ZOL");
        v.Agencia = QStringLiteral("COR001");
        QVERIFY(v.Cargar());
        QCOMPARE(v.Tx_AgeCod->text(), QStringLiteral("COR001"));
        QCOMPARE(v.Tx_MovFec->Fecha(), RelojSistema::Hoy());
        // Only the types in force: the annulled one is not offered.
        QVERIFY(CuadroCombo::BuscarCodigo(v.Co_MovCod, QStringLiteral("GAS")) >= 0);
        QCOMPARE(CuadroCombo::BuscarCodigo(v.Co_MovCod, QStringLiteral("ANT")), -1);

        // The checks, in order.
        v.Tx_MovFec->SetFecha(RelojSistema::Hoy().addDays(1));
        v.B_MovAlt->click();
        v.Tx_MovFec->SetFecha(RelojSistema::Hoy().addDays(-2));
        v.B_MovAlt->click();
        v.Co_MovCod->setEditText(QStringLiteral("ZZZ Ninguno"));
        v.B_MovAlt->click();
        v.Co_MovCod->setCurrentIndex(CuadroCombo::BuscarCodigo(v.Co_MovCod, QStringLiteral("GAS")));
        v.B_MovAlt->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("La fecha de movimiento tiene que ser menor o igual a la actual"),
                              QStringLiteral("Ingrese Codigo de movimiento"), QStringLiteral("Ingrese Codigo de movimiento"),
                              QStringLiteral("Ingrese Importe de movimiento")}));
        Pruebas::LimpiarGanchos();

        // Answering No sends nothing and empties the entry.
        v.Tx_MovImp->SetDiezmilesimos(12345678);
        v.Tx_Coment->setText(QStringLiteral("Librería"));
        p.odbc.Textos.clear();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        v.B_MovAlt->click();
        QVERIFY(p.Llamadas(QStringLiteral("Agencias_Movimientos_Alta")).isEmpty());
        QVERIFY(v.Co_MovCod->currentText().isEmpty());
        QVERIFY(v.Tx_Coment->text().isEmpty());

        // Yes enters it, the amount exact to the ten-thousandth.
        const int movimientos = p.Valor("SELECT count(*) FROM Agencias_CtaCte").toInt();
        v.Co_MovCod->setCurrentIndex(CuadroCombo::BuscarCodigo(v.Co_MovCod, QStringLiteral("GAS")));
        v.Tx_MovImp->SetDiezmilesimos(12345678);
        v.Tx_Coment->setText(QStringLiteral("Librería"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.B_MovAlt->click();
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Agencias_Movimientos_Alta"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].argumentos.size(), 7);
        QCOMPARE(l[0].argumentos[0], QStringLiteral("ZOL"));
        QCOMPARE(l[0].argumentos[1], QStringLiteral("COR001"));
        QVERIFY(l[0].argumentos[3].startsWith(QStringLiteral("GAS")));
        QCOMPARE(l[0].argumentos[4], QStringLiteral("Librería"));
        QCOMPARE(l[0].argumentos[5], QStringLiteral("1234.5678"));
        QCOMPARE(l[0].argumentos[6], QStringLiteral("SUPERV"));
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_CtaCte").toInt(), movimientos + 1);
        QCOMPARE(p.Valor("SELECT Agencia || ' ' || date(Fecha) || ' ' || Tipo || ' ' || Comentario || ' ' || printf('%.4f', "
                         "Importe) || ' ' || Usuario FROM Agencias_CtaCte ORDER BY MovimientoId DESC LIMIT 1"),
                 QStringLiteral("COR001 %1 GAS Librería 1234.5678 SUPERV")
                     .arg(RelojSistema::Hoy().addDays(-2).toString(QStringLiteral("yyyy-MM-dd"))));
        QVERIFY(v.Co_MovCod->currentText().isEmpty());
        QVERIFY(v.Tx_MovImp->Monto().EsCero());
    }

    // The largest amount the field takes is stored and read back as typed;
    // one past what the server holds exactly is refused, not rounded.
    void elMayorImporteSeGuardaYSeLeeExacto()
    {
        PreciosDePrueba p;
        p.Sql(QStringLiteral("DELETE FROM Agencias_CtaCte WHERE Empresa = 'ZOL' AND Agencia = 'COR001'"));
        frmAgenciasCtaCteAlta v;
        v.Empresa = QStringLiteral("ZOL");
        v.Agencia = QStringLiteral("COR001");
        QVERIFY(v.Cargar());
        v.show();
        const auto ingresar = [&](const QString& codigo) {
            v.Co_MovCod->setCurrentIndex(CuadroCombo::BuscarCodigo(v.Co_MovCod, codigo));
            v.Tx_Coment->setText(QStringLiteral("Máximo"));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            v.B_MovAlt->click();
        };
        v.Tx_MovImp->setFocus();
        v.Tx_MovImp->selectAll();
        QTest::keyClicks(v.Tx_MovImp, QStringLiteral("99999999999999.99"));
        QCOMPARE(v.Tx_MovImp->Value(), QStringLiteral("9999999999999.99"));
        ingresar(QStringLiteral("GAS"));
        QCOMPARE(p.Llamadas(QStringLiteral("Agencias_Movimientos_Alta")).last().argumentos[5], QStringLiteral("9999999999999.99"));
        QCOMPARE(p.Valor("SELECT Importe FROM Agencias_CtaCte WHERE Agencia = 'COR001' ORDER BY MovimientoId DESC LIMIT 1"),
                 QStringLiteral("9999999999999.99"));
        // Read as the client reads the account: the debit and the balance.
        const QString hoy = RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy"));
        const auto cuenta = [&] {
            const Llamada consulta =
                Llamada(QStringLiteral("Agencias_Cta_Grilla_Trafico")).Texto("ZOL").Texto("COR001").Texto(hoy).Texto(hoy);
            if (!p.app.ConsultarSQLMR(false, consulta, false))
                return QStringList{QStringLiteral("sin saldo")};
            QStringList leido{p.app.Campo(QStringLiteral("Saldo"))};
            if (!p.app.HayMasResultados() || !p.app.ConsultarSQLMR(true, Sentencia::Pendiente(), false))
                return leido << QStringLiteral("sin movimientos");
            for (int f = 0; f < p.app.cantidad(); ++f, p.app.MoveNext())
                leido << p.app.Campo(QStringLiteral("Debe")) + u'/' + p.app.Campo(QStringLiteral("Haber")) + u'/'
                             + p.app.Campo(QStringLiteral("Saldo"));
            return leido;
        };
        QCOMPARE(cuenta(), QStringList({"-9999999999999.99", "9999999999999.99/0.00/-9999999999999.99"}));
        // A credit of one cent less leaves exactly one cent.
        v.Tx_MovImp->SetDiezmilesimos(Q_INT64_C(99999999999999800));
        ingresar(QStringLiteral("AJU"));
        QCOMPARE(cuenta(), QStringList({"-0.01", "9999999999999.99/0.00/-9999999999999.99",
                                        "0.00/9999999999999.98/-0.01"}));
        // More digits than the server keeps exactly: refused, nothing stored.
        const QString movimientos = p.Valor("SELECT count(*) FROM Agencias_CtaCte");
        Pruebas::LimpiarGanchos();
        v.Tx_MovImp->SetDiezmilesimos(Q_INT64_C(999999999999999900));
        ingresar(QStringLiteral("GAS"));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El importe del movimiento no es válido"));
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_CtaCte"), movimientos);
    }

    void unMovimientoRechazadoConservaLoEscrito()
    {
        PreciosDePrueba p;
        NEEDED1::UsuarioSesion = QStringLiteral("NADIE");
        frmAgenciasCtaCteAlta v;
        v.Empresa = QStringLiteral("ZOL");
        v.Agencia = QStringLiteral("COR001");
        QVERIFY(v.Cargar());
        const QString movimientos = p.Valor("SELECT count(*) FROM Agencias_CtaCte");
        v.Co_MovCod->setCurrentIndex(CuadroCombo::BuscarCodigo(v.Co_MovCod, QStringLiteral("DEP")));
        v.Tx_MovImp->SetDiezmilesimos(5000000);
        v.Tx_Coment->setText(QStringLiteral("Depósito"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.B_MovAlt->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("Esta seguro de ingresar el movimiento ?"),
                              QStringLiteral("No posee permisos para ingresar movimientos")}));
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_CtaCte"), movimientos);
        QVERIFY(v.Co_MovCod->currentText().startsWith(QStringLiteral("DEP")));
        QCOMPARE(v.Tx_Coment->text(), QStringLiteral("Depósito"));
        QCOMPARE(v.Tx_MovImp->Monto(), Importe::DeUnidades(500));
        NEEDED1::UsuarioSesion = p.app.Usuario;
    }
};

ZOLM_PRUEBA(PruebaCuentas)

#include "tst_Cuentas.moc"
