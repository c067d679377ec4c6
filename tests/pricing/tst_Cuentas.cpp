// The agencies' current accounts: the movement types (what a row of the
// system or used allows, a new type, the right the server asks for) and the
// entry of a movement typed as a user types it (the checks, the question
// that names the amount, the exact amount at its time, a refused entry that
// keeps what was typed).
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "pricing/accounts/frmAgenciasCtaCteAlta.h"
#include "pricing/accounts/frmAgenciasMovimientos.h"
#include "pricing/accounts/frmAgenciasMovimientosABM.h"

class PruebaCuentas : public QObject {
    Q_OBJECT

    // The movement types of ZOL shown, with the row of COM entered by a click.
    static bool EnLaFilaDeCOM(frmAgenciasMovimientos& v)
    {
        v.Empresa = QStringLiteral("ZOL");
        if (!v.Cargar() || !Usuario::Mostrar(&v))
            return false;
        const int fila = FilaCon(v.Gr_MovAge, QStringLiteral("Codigo"), QStringLiteral("COM"));
        return fila > 0 && Usuario::ClicCelda(v.Gr_MovAge, 2, fila);
    }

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

    // An annulment the server refuses (any reason, or the type deleted by
    // another user after the list was read) says why and never reports
    // success; the type stays as it was.
    void unaAnulacionRechazadaSeMuestra_data()
    {
        QTest::addColumn<bool>("borrado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazo del servidor") << false << "El tipo de movimiento tiene movimientos abiertos en caja";
        QTest::newRow("borrado entretanto") << true << "El tipo de movimiento COM no existe";
    }
    void unaAnulacionRechazadaSeMuestra()
    {
        QFETCH(bool, borrado);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        frmAgenciasMovimientos v;
        QVERIFY(EnLaFilaDeCOM(v));
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (borrado)
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Agencias_Movimientos_Baja"), [&p] {
                p.Sql(QStringLiteral("DELETE FROM Agencias_Movimientos_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'COM'"));
            });
        else
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Agencias_Movimientos_Baja"), mensaje);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdAnular));
        const QStringList textos = Pruebas::TextosMostrados();
        QCOMPARE(textos.size(), 2);
        QVERIFY(textos.first().contains(QStringLiteral("dar de baja")));
        QCOMPARE(textos.last(), mensaje);
        QCOMPARE(p.Valor(QStringLiteral("SELECT coalesce(max(Anulado), 'borrado') FROM Agencias_Movimientos_Tipos WHERE Empresa = 'ZOL' "
                                        "AND Codigo = 'COM'")),
                 borrado ? QStringLiteral("borrado") : QStringLiteral("0"));
        QCOMPARE(FilaCon(v.Gr_MovAge, QStringLiteral("Codigo"), QStringLiteral("COM")) > 0, !borrado);
    }

    // A new type typed into the editor as a user types it: the checks in
    // order, then saved and listed; the same code again is refused with the
    // code emptied for another; a user without the right is refused with
    // what he typed kept.
    void unTipoNuevoSeGrabaYSinDerechoSeRechaza()
    {
        PreciosDePrueba p;
        frmAgenciasMovimientos v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        const int antes = v.Gr_MovAge->MaxRows();
        struct Editor {
            bool visible = true;
            QString codigo, descripcion;
            QStringList textos;   // the boxes shown before leaving
            QString alSalir;      // the one "Cancelar" showed
        };
        const auto alta = [&v](const QString& codigo) {
            Editor r;
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasMovimientosABM"), [codigo, &r](QWidget* w) {
                auto* e = static_cast<frmAgenciasMovimientosABM*>(w);
                QVERIFY(Usuario::Mostrar(e));
                QVERIFY(Usuario::Pulsar(e->cmdAceptar));
                QVERIFY(Usuario::Completar(e->txtMovCod, codigo));
                QVERIFY(Usuario::Pulsar(e->cmdAceptar));
                QVERIFY(Usuario::Completar(e->txtMovDes, QStringLiteral("Viáticos")));
                QVERIFY(Usuario::Pulsar(e->chkCtaCte));
                QVERIFY(Usuario::Pulsar(e->chkMovTip));
                QVERIFY(Usuario::Pulsar(e->cmdAceptar));
                r.visible = e->isVisible();
                r.codigo = e->txtMovCod->text();
                r.descripcion = e->txtMovDes->text();
                r.textos = Pruebas::TomarTextosMostrados();
                // What was typed is still unsaved: "Cancelar" asks before it is lost.
                if (r.visible) {
                    Plataforma::GanchoMensajes::Responder(vb::vbYes);
                    QVERIFY(Usuario::Pulsar(e->cmdCancelar));
                    r.alSalir = Pruebas::TomarTextosMostrados().join(u'|');
                    QVERIFY(!e->isVisible());
                }
            });
            if (!Usuario::Pulsar(v.B_MovAgr))
                r.codigo = QStringLiteral("(sin abrir)");
            return r;
        };
        Editor e = alta(QStringLiteral("via"));
        QVERIFY(!e.visible);
        QCOMPARE(e.textos,
                 (QStringList{QStringLiteral("Debe ingresar un código de movimiento"),
                              QStringLiteral("Debe ingresar la descripción del movimiento")}));
        QCOMPARE(p.Valor("SELECT Descripcion || CtaCte || CajaAgencia || Suma || Sistema || AltaUsuario FROM "
                         "Agencias_Movimientos_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'VIA'"),
                 QStringLiteral("Viáticos1010SUPERV"));
        QCOMPARE(v.Gr_MovAge->MaxRows(), antes + 1);
        QVERIFY(FilaCon(v.Gr_MovAge, QStringLiteral("Codigo"), QStringLiteral("VIA")) > 0);
        // The same code again: the code emptied for another, the rest kept.
        Pruebas::LimpiarGanchos();
        e = alta(QStringLiteral("VIA"));
        QVERIFY(e.visible);
        QCOMPARE(e.textos.last(), QStringLiteral("Error en Grabación, el código ya existe"));
        QCOMPARE(e.alSalir, Pruebas::kPerderCambios);
        QCOMPARE(e.codigo, QString());
        QCOMPARE(e.descripcion, QStringLiteral("Viáticos"));
        // A session whose user lacks the right.
        Pruebas::LimpiarGanchos();
        QVERIFY(IngresoDePrueba::IniciarSesion(p.app, p.servidor, QStringLiteral("VENCIDO")));
        e = alta(QStringLiteral("VI2"));
        QVERIFY(e.visible);
        QCOMPARE(e.textos.last(), QStringLiteral("No posee permisos para actualizar los tipos de movimiento"));
        QCOMPARE(e.alSalir, Pruebas::kPerderCambios);
        QCOMPARE(e.codigo, QStringLiteral("VI2"));
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_Movimientos_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'VI2'"),
                 QStringLiteral("0"));
    }

    // A new description of a type refused by the server, or lost with the
    // connection: the editor stays with what was typed (never closing as
    // if saved), one message, the type as it was; saved again, the list
    // shows it.
    void unaModificacionRechazadaConservaLoEscrito_data()
    {
        QTest::addColumn<bool>("sinRespuesta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazo del servidor") << false << "Error en Actualización";
        QTest::newRow("sin respuesta") << true << "Se perdió la conexión con el servidor";
    }
    void unaModificacionRechazadaConservaLoEscrito()
    {
        QFETCH(bool, sinRespuesta);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        frmAgenciasMovimientos v;
        QVERIFY(EnLaFilaDeCOM(v));
        const QString tipo = QStringLiteral("SELECT Descripcion FROM Agencias_Movimientos_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'COM'");
        const QString antes = p.Valor(tipo);
        const QString nueva = QStringLiteral("Comisiones de agencias");
        bool guardado = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasMovimientosABM"), [&](QWidget* w) {
            auto* e = static_cast<frmAgenciasMovimientosABM*>(w);
            QVERIFY(Usuario::Mostrar(e));
            QCOMPARE(e->txtMovCod->text().trimmed(), QStringLiteral("COM"));
            QVERIFY(Usuario::EscribirSobre(e->txtMovDes, nueva) && Usuario::Tab());
            {
                RechazoServidor r(QStringLiteral("Agencias_Movimientos_Tipos_ABM"), sinRespuesta ? mensaje : QString(),
                                  sinRespuesta ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Retorno, 1);
                QVERIFY(Usuario::Pulsar(e->cmdAceptar));
                QCOMPARE(r.Rechazadas(), 1);
            }
            const QStringList textos = Pruebas::TomarTextosMostrados();
            QVERIFY2(textos.size() == 1, qPrintable(textos.join(u'|')));
            QVERIFY2(textos.first().contains(mensaje), qPrintable(textos.first()));
            QVERIFY(e->isVisible());
            QCOMPARE(e->txtMovDes->text(), nueva);
            QCOMPARE(p.Valor(tipo), antes);
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            guardado = !e->isVisible();
        });
        QVERIFY(Usuario::Pulsar(v.B_MovMod));
        QVERIFY(guardado);
        QVERIFY(v.Exito);
        QCOMPARE(p.Valor(tipo), nueva);
        QCOMPARE(Celda(v.Gr_MovAge, QStringLiteral("Descripcion"), FilaCon(v.Gr_MovAge, QStringLiteral("Codigo"), QStringLiteral("COM")))
                     .trimmed(),
                 nueva);
    }

    // The entry's window, shown, for agency COR001 of ZOL.
    static std::unique_ptr<frmAgenciasCtaCteAlta> Ingreso()
    {
        auto v = std::make_unique<frmAgenciasCtaCteAlta>();
        v->Empresa = QStringLiteral("ZOL");
        v->EmpresaNombre = QStringLiteral("Zolm Bus");
        v->Agencia = QStringLiteral("COR001");
        if (!v->Cargar() || !Usuario::Mostrar(v.get()))
            return nullptr;
        return v;
    }
    static QString Tipo(const frmAgenciasCtaCteAlta& v, const QString& codigo)
    {
        return v.Co_MovCod->itemText(CuadroCombo::BuscarCodigo(v.Co_MovCod, codigo));
    }
    // The movement typed as a user types it: the date over the proposed one,
    // the type, a comment and the amount after a click into its field.
    static bool Escribir(frmAgenciasCtaCteAlta& v, const QDate& fecha, const QString& tipo, const QString& comentario,
                         const QString& importe)
    {
        return Usuario::EscribirSobre(v.Tx_MovFec, fecha.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab()
            && Usuario::Elegir(v.Co_MovCod, Tipo(v, tipo)) && Usuario::Tab() && Usuario::Completar(v.Tx_Coment, comentario)
            && Usuario::Escribir(v.Tx_MovImp, importe) && Usuario::Tab();
    }
    static QString Pregunta(const QDate& fecha, const QString& tipo, const QString& importe)
    {
        return QStringLiteral("Esta seguro de ingresar el movimiento ?\n\nMovimiento: %1\nFecha: %2\nImporte: %3")
            .arg(tipo, fecha.toString(QStringLiteral("dd/MM/yyyy")), importe);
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
        QTest::keyClicks(v.Tx_MovImp, QStringLiteral("9999999999999.99"));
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

    // The agency reads as one field, as tall as the date under it.
    void laAgenciaEsUnCampo()
    {
        PreciosDePrueba p;
        auto v = Ingreso();
        QVERIFY(v);
        QCOMPARE(v->Tx_AgeCod->text(), QStringLiteral("COR001"));
        QCOMPARE(v->Tx_MovFec->Fecha(), RelojSistema::Hoy());
        QVERIFY2(v->Tx_AgeCod->height() <= v->Tx_MovFec->height() + 2, qPrintable(QString::number(v->Tx_AgeCod->height())));
        QVERIFY(v->Tx_AgeCod->geometry().bottom() < v->Tx_MovFec->geometry().top());
    }

    // The date and the amount on both sides of their limits, typed as a
    // user types them: what is refused is refused before the question, what
    // is taken is asked with the amount it will post and stored exact, at
    // the time it was entered.
    void unMovimientoEscritoSeIngresaExacto_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("rechazo");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("mañana") << 1 << "100" << "La fecha de movimiento tiene que ser menor o igual a la actual" << "" << "";
        QTest::newRow("hoy") << 0 << "1234.56" << "" << "$1,234.56" << "1234.5600";
        QTest::newRow("ayer") << -1 << "0.01" << "" << "$0.01" << "0.0100";
        QTest::newRow("hace un mes") << -31 << "250000" << "" << "$250,000.00" << "250000.0000";
        QTest::newRow("cero") << 0 << "0" << "Ingrese Importe de movimiento" << "" << "";
        QTest::newRow("vacío") << 0 << "" << "Ingrese Importe de movimiento" << "" << "";
        QTest::newRow("negativo") << 0 << "-75.5" << "" << "-$75.50" << "-75.5000";
        QTest::newRow("grande") << 0 << "999999999.99" << "" << "$999,999,999.99" << "999999999.9900";
        QTest::newRow("el mayor") << 0 << "9999999999999.99" << "" << "$9,999,999,999,999.99" << "9999999999999.9900";
    }
    void unMovimientoEscritoSeIngresaExacto()
    {
        QFETCH(int, dias);
        QFETCH(QString, escrito);
        QFETCH(QString, rechazo);
        QFETCH(QString, mostrado);
        QFETCH(QString, guardado);
        PreciosDePrueba p;
        auto v = Ingreso();
        QVERIFY(v);
        const QDate fecha = RelojSistema::Hoy().addDays(dias);
        const QString movimientos = p.Valor("SELECT count(*) FROM Agencias_CtaCte");
        QVERIFY(Escribir(*v, fecha, QStringLiteral("GAS"), QStringLiteral("Librería"), escrito));
        if (!rechazo.isEmpty()) {
            QVERIFY(Usuario::Pulsar(v->B_MovAlt));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{rechazo});
            QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_CtaCte"), movimientos);
            return;
        }
        const QString pregunta = Pregunta(fecha, Tipo(*v, QStringLiteral("GAS")), mostrado);
        // "No" sends nothing and leaves the entry as it was typed.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(v->B_MovAlt));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{pregunta});
        QVERIFY(p.Llamadas(QStringLiteral("Agencias_Movimientos_Alta")).isEmpty());
        QCOMPARE(v->Co_MovCod->currentText(), Tipo(*v, QStringLiteral("GAS")));
        QCOMPARE(v->Tx_Coment->text(), QStringLiteral("Librería"));
        QCOMPARE(v->Tx_MovImp->Monto().Mostrado(), mostrado);
        QCOMPARE(v->Tx_MovFec->Fecha(), fecha);
        // "Yes" posts it.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->B_MovAlt));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{pregunta});
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_CtaCte").toInt(), movimientos.toInt() + 1);
        QCOMPARE(p.Valor("SELECT Agencia || ' ' || date(Fecha) || ' ' || Tipo || ' ' || Comentario || ' ' || printf('%.4f', "
                         "Importe) || ' ' || Usuario || ' ' || (time(Fecha) = time(AltaFecha)) FROM Agencias_CtaCte "
                         "ORDER BY MovimientoId DESC LIMIT 1"),
                 QStringLiteral("COR001 %1 GAS Librería %2 SUPERV 1").arg(fecha.toString(QStringLiteral("yyyy-MM-dd")), guardado));
        // Ready for the next one.
        QVERIFY(v->Co_MovCod->currentText().isEmpty());
        QVERIFY(v->Tx_MovImp->Monto().EsCero());
    }

    void unTipoQueNoEsDeLaListaNoSeIngresa()
    {
        PreciosDePrueba p;
        auto v = Ingreso();
        QVERIFY(v);
        // Only the types in force: the annulled one is not offered.
        QVERIFY(CuadroCombo::BuscarCodigo(v->Co_MovCod, QStringLiteral("GAS")) >= 0);
        QCOMPARE(CuadroCombo::BuscarCodigo(v->Co_MovCod, QStringLiteral("ANT")), -1);
        QVERIFY(Usuario::EscribirSobre(v->Tx_MovImp, QStringLiteral("10")) && Usuario::Tab());
        QVERIFY(Usuario::Pulsar(v->B_MovAlt));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ingrese Codigo de movimiento"});
        QVERIFY(p.Llamadas(QStringLiteral("Agencias_Movimientos_Alta")).isEmpty());
    }

    // A comment pasted with a control character the database cannot keep
    // (CAN: a text read back ends before it): refused before it is sent,
    // with the message of a character outside the code page; nothing stored
    // and the entry as it was.
    void unComentarioConUnCaracterDeControlNoSeEnvia()
    {
        PreciosDePrueba p;
        auto v = Ingreso();
        QVERIFY(v);
        const QDate hoy = RelojSistema::Hoy();
        const QString movimientos = p.Valor("SELECT count(*) FROM Agencias_CtaCte");
        QVERIFY(Escribir(*v, hoy, QStringLiteral("GAS"), QStringLiteral("Librería"), QStringLiteral("10")));
        const QString comentario = QStringLiteral("Pago") + QChar(24) + QStringLiteral(" en efectivo");
        QApplication::clipboard()->setText(comentario);
        QVERIFY(Usuario::Clic(v->Tx_Coment));
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Ctrl+A"))) && Usuario::Tecla(QKeySequence(QStringLiteral("Ctrl+V"))));
        QCOMPARE(v->Tx_Coment->text(), comentario);
        QVERIFY(Usuario::Tab());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->B_MovAlt));
        const QStringList mostrados = Pruebas::TextosMostrados();
        QCOMPARE(mostrados.size(), 2);
        QCOMPARE(mostrados.first(), Pregunta(hoy, Tipo(*v, QStringLiteral("GAS")), QStringLiteral("$10.00")));
        QVERIFY2(mostrados.last().startsWith(QStringLiteral("No se puede llamar a Agencias_Movimientos_Alta: el argumento "))
                     && mostrados.last().endsWith(QStringLiteral(" tiene el carácter «CAN, código 24», que la base de datos no puede guardar")),
                 qPrintable(mostrados.last()));
        QVERIFY(p.Llamadas(QStringLiteral("Agencias_Movimientos_Alta")).isEmpty());
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_CtaCte"), movimientos);
        QCOMPARE(v->Tx_Coment->text(), comentario);
        QCOMPARE(v->Tx_MovImp->Monto(), Importe::DeUnidades(10));
    }

    // A refusal of the server is the only message after the question; the
    // entry keeps what was typed and nothing is stored: the server's own
    // reasons (no right, a type annulled by another user meanwhile) and one
    // it gives for any other reason.
    void unMovimientoRechazadoConservaLoEscrito_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin derecho") << "derecho" << "No posee permisos para ingresar movimientos";
        QTest::newRow("tipo anulado entretanto") << "anulado" << "El código de movimiento no existe o está anulado";
        QTest::newRow("rechazo del servidor") << "rechazo" << "La agencia no pertenece a la empresa";
    }
    void unMovimientoRechazadoConservaLoEscrito()
    {
        QFETCH(QString, forma);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        if (forma == QLatin1String("derecho"))
            QVERIFY(IngresoDePrueba::IniciarSesion(p.app, p.servidor, QStringLiteral("VENCIDO")));
        auto v = Ingreso();
        QVERIFY(v);
        const QString movimientos = p.Valor("SELECT count(*) FROM Agencias_CtaCte");
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> antes;
        if (forma == QLatin1String("rechazo"))
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Agencias_Movimientos_Alta"), QString(),
                                                        RechazoServidor::Forma::Retorno, 4);
        if (forma == QLatin1String("anulado"))
            antes = std::make_unique<AntesDeLlamada>(QStringLiteral("Agencias_Movimientos_Alta"), [&p] {
                p.Sql(QStringLiteral("UPDATE Agencias_Movimientos_Tipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Codigo = 'DEP'"));
            });
        const QDate ayer = RelojSistema::Hoy().addDays(-1);
        QVERIFY(Escribir(*v, ayer, QStringLiteral("DEP"), QStringLiteral("Depósito"), QStringLiteral("500")));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->B_MovAlt));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{Pregunta(ayer, Tipo(*v, QStringLiteral("DEP")), "$500.00"), mensaje}));
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_CtaCte"), movimientos);
        QCOMPARE(v->Co_MovCod->currentText(), Tipo(*v, QStringLiteral("DEP")));
        QCOMPARE(v->Tx_Coment->text(), QStringLiteral("Depósito"));
        QCOMPARE(v->Tx_MovImp->Monto(), Importe::DeUnidades(500));
        QCOMPARE(v->Tx_MovFec->Fecha(), ayer);
        if (rechazo)
            QCOMPARE(rechazo->Rechazadas(), 1);
        if (antes)
            QCOMPARE(antes->Veces(), 1);
        NEEDED1::UsuarioSesion = p.app.Usuario;
    }
};

ZOLM_PRUEBA(PruebaCuentas)

#include "tst_Cuentas.moc"
