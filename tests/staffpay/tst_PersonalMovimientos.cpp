// The movement types of the staff accounts against a fresh demo database:
// system types locked, annul and activate with the question and a refusal
// shown, the editor's checks and what it stores.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "RechazoServidor.h"
#include "Usuario.h"
#include "ValesDePrueba.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/movements/frmPersonalMovimientos.h"
#include "staffpay/movements/frmPersonalMovimientosABMD.h"
#include "staffpay/vouchers/GrillaVales.h"

// Drives the movement types list and its editor with simulated clicks and keys, then compares the
// buttons, the messages and the stored rows. Each test creates its ValesDePrueba before opening
// the window, because the window loads from that database. Rows are found by code, and the
// annulled flag is read back with SQL rather than from the grid. Answers to questions and scripts
// for the modal editor are queued before the click that opens them, since that click runs the
// whole dialogue. Refusals come either from RechazoServidor, which makes a named procedure refuse,
// or from AntesDeLlamada, which changes the data just ahead of the call.
class PruebaPersonalMovimientos : public QObject {
    Q_OBJECT

    static std::unique_ptr<frmPersonalMovimientos> Abrir()
    {
        auto w = std::make_unique<frmPersonalMovimientos>();
        // The window takes the company as its code followed by its name, while the table holds the
        // code alone, so the queries of these tests filter by 'ZOL'.
        w->Empresa = QStringLiteral("ZOL Zolm Bus");
        w->Cargar();
        return w;
    }
    // Finds a type by comparing the trimmed text of the "Codigo" column, located by name so that a
    // change in the column order does no harm. Rows count from 1, and -1 means the type is not
    // listed; callers therefore test for > 0, or for -1 when the type must have left the list.
    static int Fila(const frmPersonalMovimientos& w, const QString& codigo)
    {
        const int col = GrillaVales::Columna(w.grdMovimientos, "Codigo");
        for (int f = 1; f <= w.grdMovimientos->MaxRows(); ++f)
            if (w.grdMovimientos->GetText(col, f).trimmed() == codigo)
                return f;
        return -1;
    }
    // The type's row clicked, as a user picks it.
    static void Entrar(frmPersonalMovimientos& w, const QString& codigo)
    {
        const int fila = Fila(w, codigo);
        // Stops here if the type is not listed; otherwise the click below would aim at row -1.
        QVERIFY(fila > 0);
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::ClicCelda(w.grdMovimientos, 2, fila));
    }
    // Gives "0" for an active type, "1" for an annulled one and an empty text when the row no
    // longer exists. The deletion case of anulacionRechazada relies on that empty text.
    static QString Estado(const ValesDePrueba& b, const QString& codigo)
    {
        return b.Valor(QStringLiteral("SELECT Anulado FROM Personal_Movimientos WHERE Empresa = 'ZOL' AND Codigo = '%1'").arg(codigo));
    }

private slots:
    void losTiposDelSistemaNoSeTocan()
    {
        ValesDePrueba b;
        auto w = Abrir();
        // Adding does not depend on a row, so it is checked before one is picked.
        QVERIFY(w->cmdAgregar->isEnabled());
        Entrar(*w, QStringLiteral("RP"));
        QVERIFY(!w->cmdModificar->isEnabled());
        QVERIFY(!w->cmdAnular->isEnabled());
        // Picking AN after RP in the same window shows that the lock belongs to the row: the
        // buttons disabled for RP have to come back.
        Entrar(*w, QStringLiteral("AN"));
        QVERIFY(w->cmdModificar->isEnabled());
        QVERIFY(w->cmdAnular->isEnabled());
    }

    void sinElDerechoNadaSeHabilita()
    {
        ValesDePrueba b;
        b.app.Legajo = QStringLiteral("1003");
        // The permissions are reloaded after the employee number changes and before the window is
        // built; without this the window would be judged with the permissions of the previous
        // user.
        b.seguridad.CargarColleccionesPermisos();
        auto w = Abrir();
        QVERIFY(!w->cmdAgregar->isEnabled());
        // AN is the type that enables both buttons in losTiposDelSistemaNoSeTocan, so here they
        // can be disabled only because of the user.
        Entrar(*w, QStringLiteral("AN"));
        QVERIFY(!w->cmdModificar->isEnabled());
        QVERIFY(!w->cmdAnular->isEnabled());
    }

    void anularYActivar()
    {
        ValesDePrueba b;
        auto w = Abrir();
        Entrar(*w, QStringLiteral("DV"));
        // The answer has to be waiting before the button is pressed, as the question opens and
        // closes inside that press. With No, the flag stays "0" and the row stays listed.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Estado(b, QStringLiteral("DV")), QStringLiteral("0"));
        QVERIFY(Fila(*w, QStringLiteral("DV")) > 0);

        // Drops the question already answered with No, so that first() further down is the
        // question of this second press.
        Plataforma::GanchoMensajes::Limpiar();
        Entrar(*w, QStringLiteral("DV"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().texto,
                 QStringLiteral("¿Está seguro de anular al movimiento seleccionado?"));
        QCOMPARE(Estado(b, QStringLiteral("DV")), QStringLiteral("1"));
        // Without chkVerAnulados the list leaves annulled types out, so a successful annulment
        // makes the row disappear. The box has to be ticked below before DV can be picked again.
        QCOMPARE(Fila(*w, QStringLiteral("DV")), -1);

        QVERIFY(Usuario::Pulsar(w->chkVerAnulados));
        Entrar(*w, QStringLiteral("DV"));
        // One button serves both directions and changes its caption with the selected row. The
        // ampersand is Qt's mark for the shortcut letter and is part of text().
        QCOMPARE(w->cmdAnular->text(), QStringLiteral("Ac&tivar"));
        Plataforma::GanchoMensajes::Limpiar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().texto,
                 QStringLiteral("¿Está seguro de activar al movimiento seleccionado?"));
        QCOMPARE(Estado(b, QStringLiteral("DV")), QStringLiteral("0"));
    }

    // The annulment or the activation refused by the server after the list
    // was read: annulled, activated or removed by another user meanwhile, or
    // refused for any reason. The refusal is the only message after the
    // question, not taken for done; the type stays as the other user left it.
    void anulacionRechazada_data()
    {
        QTest::addColumn<bool>("anulados");  // the annulled shown: the button activates
        QTest::addColumn<QString>("cambio");  // empty: the procedure refuses with the message
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("queda");
        QTest::newRow("anulado entretanto") << false << "UPDATE Personal_Movimientos SET Anulado = '1' WHERE Empresa = 'ZOL' AND Codigo = 'DH'"
                                            << "El movimiento ya está anulado" << "1";
        // The expected state is empty because Estado finds no row once the type has been deleted.
        QTest::newRow("borrado entretanto") << false << "DELETE FROM Personal_Movimientos WHERE Empresa = 'ZOL' AND Codigo = 'DH'"
                                            << "El movimiento no existe" << "";
        // The type is annulled before the list is read and activated just before the call. The
        // window still offers to activate it, the server refuses, and the "0" left behind is the
        // other user's work.
        QTest::newRow("activado entretanto") << true << "UPDATE Personal_Movimientos SET Anulado = '0' WHERE Empresa = 'ZOL' AND Codigo = 'DH'"
                                             << "El movimiento ya está activo" << "0";
        // With no change to run, the message is the text RechazoServidor is told to refuse with,
        // and DH stays active as the demo has it.
        QTest::newRow("rechazo del servidor") << false << "" << "El movimiento tiene saldos abiertos" << "0";
    }
    void anulacionRechazada()
    {
        QFETCH(bool, anulados);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(QString, queda);
        ValesDePrueba b;
        // Runs before Abrir, so the list already reads DH as annulled.
        if (anulados)
            b.Sql(QStringLiteral("UPDATE Personal_Movimientos SET Anulado = '1' WHERE Empresa = 'ZOL' AND Codigo = 'DH'"));
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        if (anulados)
            QVERIFY(Usuario::Pulsar(w->chkVerAnulados));
        Entrar(*w, QStringLiteral("DH"));
        // Both are declared outside the branch so that whichever is created is still alive when
        // the button is pressed; leaving the branch would otherwise destroy it and its effect.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Movimientos2_Baja"), mensaje);
        else
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_Movimientos2_Baja"), [&b, cambio] { b.Sql(cambio); });
        // Messages are cleared once the window is open and the row picked, because the comparison
        // below takes the whole list and expects exactly the question and then the refusal.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{anulados ? "¿Está seguro de activar al movimiento seleccionado?" : "¿Está seguro de anular al movimiento seleccionado?",
                              mensaje}));
        QCOMPARE(Estado(b, QStringLiteral("DH")), queda);
        // Only in this case does DH remain an active type in the table, so it can be required to
        // stay listed. In the others another user has changed or removed it.
        if (rechazo) {
            QCOMPARE(rechazo->Rechazadas(), 1);
            QVERIFY(Fila(*w, QStringLiteral("DH")) > 0);
        }
        // Proves that the change ran, and ran once. If the window stopped calling this procedure,
        // the other user's statement would never happen and the case would test nothing.
        if (otro)
            QCOMPARE(otro->Veces(), 1);
    }

    void controlesDelEditor_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin código") << "" << "Bono" << "Debe ingresar un código válido";
        // Two blanks have the right length, so a check of the length alone would accept them. The
        // expected message is the one for a missing code.
        QTest::newRow("código en blanco") << "  " << "Bono" << "Debe ingresar un código válido";
        QTest::newRow("un carácter") << "B" << "Bono" << "El código debe tener 2 caracteres";
        QTest::newRow("sin descripción") << "BO" << "   " << "Debe ingresar una descripción válida";
        QTest::newRow("código existente") << "AN" << "Otro anticipo" << "Ya existe un movimiento con el código AN";
    }
    void controlesDelEditor()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        auto w = Abrir();
        // The script is tied to the editor's class name and runs inside the click on cmdAgregar.
        // It may capture the test's locals by reference because they outlive that click.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPersonalMovimientosABMD"), [&](QWidget* v) {
            auto* e = static_cast<frmPersonalMovimientosABMD*>(v);
            e->txtCodigo->setText(codigo);
            e->txtDescripcion->setText(descripcion);
            e->cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados().last(), mensaje);
            QVERIFY(e->isVisible());
            // The refused code is left as typed, blanks included: "  " is not trimmed in the
            // field.
            QCOMPARE(e->txtCodigo->text(), codigo);
            // Leaving by Cancelar is what lets the test end with Exito false.
            e->cmdCancelar->click();
        });
        w->cmdAgregar->click();
        QVERIFY(!w->Exito);
    }

    void altaSumaSalvoQueSeDestilde()
    {
        ValesDePrueba b;
        auto w = Abrir();
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPersonalMovimientosABMD"), [](QWidget* v) {
            auto* e = static_cast<frmPersonalMovimientosABMD*>(v);
            // The sign is on by default for a new type, and this script leaves it so; the stored
            // row must then hold 1.
            QVERIFY(e->chkSuma->isChecked());
            e->txtCodigo->setText(QStringLiteral("BO"));
            e->txtDescripcion->setText(QStringLiteral("Bonificación"));
            e->cmdAceptar->click();
        });
        w->cmdAgregar->click();
        QVERIFY(w->Exito);
        QVERIFY(Fila(*w, QStringLiteral("BO")) > 0);
        // Three columns are joined into one text: Suma "1", Sistema "0" and AltaUsuario "SUPERV"
        // give "10SUPERV". A type added by hand is therefore not a system one.
        QCOMPARE(b.Valor(QStringLiteral("SELECT Suma || Sistema || AltaUsuario FROM Personal_Movimientos WHERE Empresa = 'ZOL' AND Codigo = 'BO'")),
                 QStringLiteral("10SUPERV"));
    }

    void modificarSoloCambiaLaDescripcion()
    {
        ValesDePrueba b;
        auto w = Abrir();
        Entrar(*w, QStringLiteral("DV"));
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPersonalMovimientosABMD"), [](QWidget* v) {
            auto* e = static_cast<frmPersonalMovimientosABMD*>(v);
            QCOMPARE(e->txtCodigo->text(), QStringLiteral("DV"));
            // The code and the sign are fixed once the type exists. DV is a type that does not
            // add, hence the unticked box here and the final "0" in the stored text.
            QVERIFY(!e->txtCodigo->isEnabled());
            QVERIFY(!e->chkSuma->isEnabled());
            QVERIFY(!e->chkSuma->isChecked());
            QCOMPARE(e->lblAltaUsuario->text(), QStringLiteral("SUPERV"));
            e->txtDescripcion->setText(QStringLiteral("Devolución de efectivo"));
            e->cmdAceptar->click();
        });
        w->cmdModificar->click();
        QVERIFY(w->Exito);
        QCOMPARE(b.Valor(QStringLiteral("SELECT Descripcion || Suma FROM Personal_Movimientos WHERE Empresa = 'ZOL' AND Codigo = 'DV'")),
                 QStringLiteral("Devolución de efectivo0"));
    }

    // A new type or a new description typed into the editor and refused by
    // the server (any reason, or the code taken or the type deleted by
    // another user meanwhile): the refusal is the only message, the editor
    // stays with what was typed, nothing is stored; the new type saved
    // again shows in the list with its sign.
    void unaGrabacionRechazadaDejaElEditorConLoEscrito_data()
    {
        QTest::addColumn<bool>("alta");
        QTest::addColumn<QString>("otroUsuario");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("alta rechazada") << true << "" << "No tiene permiso para dar de alta movimientos";
        // The other user's row has the description "Bono", different from the one typed in the
        // test, so a search for the typed description tells whose row is stored.
        QTest::newRow("código tomado entretanto")
            << true
            << "INSERT INTO Personal_Movimientos (Empresa, Codigo, Descripcion, Suma, Sistema, Anulado, AltaUsuario, AltaFecha) "
               "VALUES ('ZOL', 'BO', 'Bono', '1', '0', '0', 'DESPACH', getdate())"
            << "Ya existe un movimiento con el código BO";
        QTest::newRow("modificación rechazada") << false << "" << "No tiene permiso para modificar movimientos";
        QTest::newRow("borrado entretanto") << false << "DELETE FROM Personal_Movimientos WHERE Empresa = 'ZOL' AND Codigo = 'DV'"
                                            << "El movimiento no existe";
    }
    void unaGrabacionRechazadaDejaElEditorConLoEscrito()
    {
        QFETCH(bool, alta);
        QFETCH(QString, otroUsuario);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        const QString codigo = alta ? QStringLiteral("BO") : QStringLiteral("DV");
        if (!alta)
            QVERIFY(Usuario::ClicCelda(w->grdMovimientos, 2, Fila(*w, codigo)));
        // The codes, descriptions and signs of the company's types as a single text, so that one
        // comparison shows whether a refused save altered them.
        const QString tabla = QStringLiteral("SELECT group_concat(Codigo || ' ' || Descripcion || ' ' || Suma, ', ') FROM "
                                             "Personal_Movimientos WHERE Empresa = 'ZOL' ORDER BY Codigo");
        const QString descripcion = QStringLiteral("Bonificación por kilómetro");
        // Set inside the script and read after the click returns: true only if the second save
        // closed the editor.
        bool reintentado = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPersonalMovimientosABMD"), [&](QWidget* v) {
            auto* e = static_cast<frmPersonalMovimientosABMD*>(v);
            QVERIFY(Usuario::Mostrar(e));
            if (alta) {
                QVERIFY(Usuario::Completar(e->txtCodigo, codigo));
                // The box starts ticked for a new type, so this click removes the sign. DV already
                // has none, which is why both kinds of case expect it unticked below.
                QVERIFY(Usuario::Pulsar(e->chkSuma));
            }
            QVERIFY(Usuario::EscribirSobre(e->txtDescripcion, descripcion) && Usuario::Tab());
            // Created inside the script, so they take effect once the editor is open and end with
            // it.
            std::unique_ptr<RechazoServidor> rechazo;
            std::unique_ptr<AntesDeLlamada> otro;
            if (otroUsuario.isEmpty())
                rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Movimientos2_ABMD"), mensaje);
            else
                otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_Movimientos2_ABMD"), [&b, otroUsuario] { b.Sql(otroUsuario); });
            const QString antes = b.Valor(tabla);
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            // The whole list holds just the refusal, which also shows that saving from the editor
            // asks no question.
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            QVERIFY(e->isVisible());
            QCOMPARE(e->txtCodigo->text(), codigo);
            QCOMPARE(e->txtDescripcion->text(), descripcion);
            QCOMPARE(e->chkSuma->isChecked(), false);
            // A plain comparison works only when nobody else touched the table. After another
            // user's insert or delete the table differs anyway, so the check is that the typed
            // description is absent.
            if (otroUsuario.isEmpty())
                QCOMPARE(b.Valor(tabla), antes);
            else
                QVERIFY(!b.Valor(tabla).contains(descripcion));
            // Only the refused new type goes on to be saved again. In the other cases the cause
            // remains or there is nothing new to add, and the editor is cancelled.
            if (!alta || !otroUsuario.isEmpty()) {
                QVERIFY(Usuario::Pulsar(e->cmdCancelar));
                return;
            }
            // Destroying the object ends the refusal, so the next press reaches the real procedure
            // with the values still in the fields.
            rechazo.reset();
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            reintentado = !e->isVisible();
        });
        QVERIFY(Usuario::Pulsar(alta ? w->cmdAgregar : w->cmdModificar));
        // Exito has to agree with the outcome: false after Cancelar, true after the second save.
        QCOMPARE(w->Exito, reintentado);
        if (!reintentado)
            return;
        QCOMPARE(b.Valor(QStringLiteral("SELECT Descripcion || ' ' || Suma FROM Personal_Movimientos WHERE Empresa = 'ZOL' AND Codigo = 'BO'")),
                 descripcion + QStringLiteral(" 0"));
        QVERIFY(Fila(*w, codigo) > 0);
    }
};

ZOLM_PRUEBA(PruebaPersonalMovimientos)

#include "tst_PersonalMovimientos.moc"
