// The small dialogs of international passenger data: the card options and
// their hot keys, the visa question, barcode pre-boarding readings,
// countries and occupations refusing duplicates, and the passenger search's
// checks.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "ClientePasajeros.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "passengers/international/frmOcupaciones.h"
#include "passengers/international/frmPaises.h"
#include "passengers/international/frmPasajerosIntBusqueda.h"
#include "passengers/international/frmServiciosEmbarcarLectorBarra.h"
#include "passengers/international/frmServiciosPasajerosIntConfig.h"
#include "passengers/international/frmServiciosPasajerosInt_msg.h"
#include "platform/CuadroCombo.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot of the same name.
class PruebaOpcionesTarjetas : public QObject {
    Q_OBJECT
private slots:
    // "S" or "Y" prints, "N" cancels; Result tells which only after the checks pass.
    void teclasRapidas_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<bool>("opcion");
        // Result is 6 once printing is accepted, 7 once it is cancelled, and 0 while nothing has
        // been decided.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("s imprime") << "s" << true << 6 << QString();
        QTest::newRow("Y imprime") << "Y" << true << 6 << QString();
        QTest::newRow("n cancela") << "n" << true << 7 << QString();
        // The key is accepted but no option is marked for printing, so the message appears and
        // Result stays at 0.
        QTest::newRow("S sin opción no imprime")
            << "S" << false << 0 << QStringLiteral("Debe seleccionar alguna de las opciones para imprimir");
        QTest::newRow("otra letra nada") << "x" << true << 0 << QString();
    }
    // Runs one row on a fresh dialog. Just the first option is ever marked, so the column opcion
    // alone decides whether there is something to print.
    void teclasRapidas()
    {
        QFETCH(QString, tecla);
        QFETCH(bool, opcion);
        QFETCH(int, result);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        frmServiciosPasajerosIntConfig d;
        d.Empresa = QStringLiteral("ZOL");
        d.Servicio = QStringLiteral("9001");
        d.Fecha = QStringLiteral("12/30/2026 08:00");
        d.Opcion1PaisCodigo = QStringLiteral("AR");
        d.ImprimeTarjetaOpc1 = opcion;
        d.Design();
        d.show();
        // The key goes to the model combo and not to the window: the shortcut has to work while a
        // control of the dialog receives the typing.
        QTest::keyClicks(d.cmbOpcion1Modelo, tecla);
        QCOMPARE(d.Result, result);
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        // After printing is accepted the country code must survive the closing, because the caller
        // still needs it. Cancelling empties it, as cierreEsCancelar checks.
        if (result == 6) {
            QCOMPARE(d.Opcion1PaisCodigo, QStringLiteral("AR"));
            QVERIFY(!d.isVisible());
        }
    }

    // Closing the window without pressing a key counts as N: Result becomes 7 and the country code
    // is emptied, even though an option was marked for printing.
    void cierreEsCancelar()
    {
        ClientePasajeros c;
        frmServiciosPasajerosIntConfig d;
        d.Opcion1PaisCodigo = QStringLiteral("BR");
        d.ImprimeTarjetaOpc1 = true;
        d.Design();
        d.show();
        d.close();
        QCOMPARE(d.Result, 7);
        QVERIFY(d.Opcion1PaisCodigo.isEmpty());
    }

    // Two marked options with the same country, UY and UY, are refused. Imprimir is called
    // directly, without showing the dialog, and Result must stay at 0 because the check comes
    // before acceptance.
    void opcionesIguales()
    {
        ClientePasajeros c;
        frmServiciosPasajerosIntConfig d;
        d.Opcion1PaisCodigo = QStringLiteral("UY");
        d.Opcion2PaisCodigo = QStringLiteral("UY");
        d.ImprimeTarjetaOpc1 = d.ImprimeTarjetaOpc2 = true;
        d.Design();
        d.Imprimir();
        QCOMPARE(d.Result, 0);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{QStringLiteral("Ambas opciones de impresión son iguales. Verifique la configuración")});
    }

    // One dialog object answers twice, so Result passes from 0 to 7 with N and then, after a
    // second show, to 6 with Y. The earlier answer must not stick.
    void preguntaDeVisas()
    {
        frmServiciosPasajerosInt_msg d;
        d.show();
        QCOMPARE(d.Result, 0);
        QTest::keyClick(d.chkVisaBrasil, Qt::Key_N);
        QCOMPARE(d.Result, 7);
        d.show();
        // The box is ticked before answering to check at the end that the tick outlives the
        // closing, since that is when a caller would read it.
        d.chkVisaArgentina->setChecked(true);
        QTest::keyClick(d.chkVisaArgentina, Qt::Key_Y);
        QCOMPARE(d.Result, 6);
        QVERIFY(!d.isVisible());
        QVERIFY(d.chkVisaArgentina->isChecked());
    }
};
ZOLM_PRUEBA(PruebaOpcionesTarjetas)

class PruebaLectorBarra : public QObject {
    Q_OBJECT
private slots:
    // These rows fix what counts as a ticket number: one mark may stand at each end, blanks around
    // are ignored, and what remains must be one to nine digits. A reading that breaks this gives
    // an empty number.
    void limpieza_data()
    {
        QTest::addColumn<QString>("lectura");
        QTest::addColumn<QString>("numero");
        QTest::newRow("inicio y fin") << "A123456B" << "123456";
        QTest::newRow("asteriscos") << "*12345*" << "12345";
        // One mark per side is the limit: "*12345*" gives 12345, but a second asterisk on each
        // side makes the whole reading invalid.
        QTest::newRow("dos de cada lado") << "**12345**" << QString();
        // Ten digits are one too many, while the nine of the next row pass.
        QTest::newRow("diez dígitos") << "1234567890" << QString();
        QTest::newRow("nueve dígitos") << "123456789" << "123456789";
        QTest::newRow("letra en medio") << "12a45" << QString();
        QTest::newRow("vacía") << "" << QString();
        QTest::newRow("solo inicio") << "A" << QString();
        // The number is kept as text. Passing through an integer would turn 0012 into 12 and this
        // row would fail.
        QTest::newRow("ceros a la izquierda") << "0012" << "0012";
        QTest::newRow("blancos alrededor") << "  A77B  " << "77";
    }
    // NumeroBoleto is called on the class, so the cleaning is checked without a dialog or a
    // database.
    void limpieza()
    {
        QFETCH(QString, lectura);
        QFETCH(QString, numero);
        QCOMPARE(frmServiciosEmbarcarLectorBarra::NumeroBoleto(lectura), numero);
    }

    // A series of readings on one open dialog, where the order matters: the first marks the ticket
    // as pre-boarded, and the second reads the same ticket again to get the "already" answer.
    void lecturas()
    {
        ClientePasajeros c;
        // The service is chosen through a ticket that is not yet pre-boarded, which guarantees
        // that the next query finds one in that service.
        const QString id = c.Valor(QStringLiteral("SELECT ServicioId FROM ServiciosPasajerosInt WHERE Prebase = '0' ORDER BY Boleto LIMIT 1"));
        const QString boleto = c.Valor(QStringLiteral("SELECT min(Boleto) FROM ServiciosPasajerosInt WHERE Prebase = '0' AND ServicioId = ") + id);
        // A ticket from a different service, for the reading that must be refused as not belonging
        // to this one.
        const QString otro = c.Valor(QStringLiteral("SELECT min(Boleto) FROM ServiciosPasajerosInt WHERE ServicioId <> ") + id);
        // Stops here if the demo data lacks either ticket, since the readings below would then be
        // checking an empty text.
        QVERIFY(!boleto.isEmpty() && !otro.isEmpty());
        frmServiciosEmbarcarLectorBarra d;
        d.Empresa = QStringLiteral("ZOL");
        d.Servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
        // This dialog is given its date day first, unlike the card options dialog above, which is
        // given 12/30/2026, month first.
        d.Fecha = c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
        QVERIFY(d.Cargar());
        d.show();
        // Imitates a reader that types like a keyboard and ends with Return. The keys go to the
        // Cancel button on purpose: the dialog has to collect them whatever control receives them,
        // and Return must finish the reading instead of pressing the button.
        const auto leer = [&d](const QString& texto) {
            QTest::keyClicks(d.cmdCancelar, texto);
            QTest::keyClick(d.cmdCancelar, Qt::Key_Return);
        };
        // The marks A and B are stripped before the search, so the label and the sample box show
        // the bare number. The entry box is emptied, ready for the next ticket.
        leer(QStringLiteral("A") + boleto + QStringLiteral("B"));
        QCOMPARE(d.lblMensaje->text(), QStringLiteral("Boleto ") + boleto + QStringLiteral(" pre embarcado."));
        QCOMPARE(d.txtMuestra->text(), boleto);
        QVERIFY(d.txtBoleto->text().isEmpty());
        QVERIFY(d.isVisible());
        // The label alone would not prove that the mark was saved, so it is read back from the
        // table.
        QCOMPARE(c.Valor(QStringLiteral("SELECT Prebase FROM ServiciosPasajerosInt WHERE ServicioId = %1 AND Boleto = '%2'").arg(id, boleto)),
                 QStringLiteral("1"));
        leer(boleto);
        QCOMPARE(d.lblMensaje->text(), QStringLiteral("Boleto ") + boleto + QStringLiteral(" ya fue pre embarcado."));
        leer(otro);
        QCOMPARE(d.lblMensaje->text(), QStringLiteral("Boleto ") + otro + QStringLiteral(" no pertenece al Servicio."));
        QCOMPARE(d.txtMuestra->text(), otro);
        // An invalid reading is shown exactly as it came, asterisks included, so that the user can
        // see what the reader sent.
        leer(QStringLiteral("**12**"));
        QCOMPARE(d.lblMensaje->text(), QStringLiteral("Número de boleto no válido."));
        QCOMPARE(d.txtMuestra->text(), QStringLiteral("**12**"));
        // Return with nothing typed counts as an invalid number too, and is not silently ignored.
        leer(QString());
        QCOMPARE(d.lblMensaje->text(), QStringLiteral("Número de boleto no válido."));
        // Characters past the twentieth are dropped.
        QTest::keyClicks(d.cmdCancelar, QStringLiteral("1234567890123456789012"));
        // No Return is sent, so the text remains in the box. Of the 22 characters typed, the
        // closing "12" is missing.
        QCOMPARE(d.txtBoleto->text(), QStringLiteral("12345678901234567890"));
        // Every result of this dialog so far went to the label: no message box may have
        // interrupted the reading.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // A pre-boarding the server refuses: the label says it failed, its reason is the only message, the mark is not stored and
    // the reader waits for the next ticket.
    void rechazoDelServidor_data()
    {
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazado") << "rechazo" << "El servicio está cerrado";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("le quitaron el permiso") << "permiso" << "No posee permisos para preembarcar pasajeros";
        // The %1 stands for the passenger's Identidad, which is known only once the test has read
        // the database.
        QTest::newRow("otro usuario lo quitó de la lista") << "quitado" << "El pasajero %1 no existe";
    }
    void rechazoDelServidor()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const QString id = c.Valor(QStringLiteral("SELECT ServicioId FROM ServiciosPasajerosInt WHERE Prebase = '0' ORDER BY Boleto LIMIT 1"));
        const QString boleto = c.Valor(QStringLiteral("SELECT min(Boleto) FROM ServiciosPasajerosInt WHERE Prebase = '0' AND ServicioId = ") + id);
        const QString identidad = c.Valor(QStringLiteral("SELECT Identidad FROM ServiciosPasajerosInt WHERE ServicioId = %1 AND Boleto = '%2'")
                                              .arg(id, boleto));
        mensaje.replace(QStringLiteral("%1"), identidad);
        frmServiciosEmbarcarLectorBarra d;
        d.Empresa = QStringLiteral("ZOL");
        d.Servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
        d.Fecha = c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
        QVERIFY(d.Cargar());
        QVERIFY(Usuario::Mostrar(&d));
        // Two optionals declared at the level of the test: just the helper that the row needs is
        // built, and it stays alive until after the keys are sent. Built inside the if, it would
        // be gone before the call is made.
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> otro;
        const QString alta = QStringLiteral("Servicios_PasajerosInt_Preemb_Ins");
        if (causa == QLatin1String("rechazo"))
            rechazo.emplace(alta, mensaje);
        else if (causa == QLatin1String("error"))
            rechazo.emplace(alta, mensaje, RechazoServidor::Forma::Error);
        else if (causa == QLatin1String("permiso"))
            otro.emplace(alta, [&] {
                // The permissions are deleted after Cargar has succeeded, so the dialog is already
                // open with its rights when it loses them, and the refusal has to come from the
                // call itself.
                c.Sql(QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND Legajo IN "
                                     "(SELECT Legajo FROM Usuarios WHERE Usuario = 'SUPERV')"));
            });
        else
            otro.emplace(alta, [&] { c.Sql(QStringLiteral("DELETE FROM ServiciosPasajerosInt WHERE Identidad = ") + identidad); });
        // The number is typed without marks this time. The same text then serves for the label and
        // for the query on the table.
        QTest::keyClicks(d.cmdCancelar, boleto);
        QTest::keyClick(d.cmdCancelar, Qt::Key_Return);
        // The label says which ticket failed and the message box says why, so the two texts are
        // checked separately.
        QCOMPARE(d.lblMensaje->text(), QStringLiteral("Error al preembarcar boleto ") + boleto);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(d.isVisible());
        QVERIFY(d.txtBoleto->text().isEmpty());
        // max gives one row even when no ticket matches, with a null that coalesce turns into "-".
        // That tells a passenger taken off the list ("-") from one still there without the mark
        // ("0").
        QCOMPARE(c.Valor(QStringLiteral("SELECT coalesce(max(Prebase), '-') FROM ServiciosPasajerosInt WHERE ServicioId = %1 AND Boleto = '%2'")
                             .arg(id, boleto)),
                 causa == QLatin1String("quitado") ? QStringLiteral("-") : QStringLiteral("0"));
    }
};
ZOLM_PRUEBA(PruebaLectorBarra)

class PruebaPaisesOcupaciones : public QObject {
    Q_OBJECT

    // The country dialog, shown; its Aceptar as the traffic module shows it.
    static bool Pais(frmPaises& d, const QString& codigo, const QString& descripcion, const QString& iso = QString(),
                     const QString& afip = QString())
    {
        // Returns true when every step of the typing worked and the button was pressed, not when
        // the country was saved: that is read from Resultado. The first step that fails ends the
        // sequence.
        if (!d.Cargar() || !Usuario::Mostrar(&d) || !Usuario::Completar(d.txtCodigo, codigo)
            || !Usuario::Completar(d.txtDescripcion, descripcion))
            return false;
        // The ISO code is typed into the editable part of the combo and left by Tab, as a user
        // would do. An empty iso or afip leaves its field untouched.
        if (!iso.isEmpty() && !(Usuario::Escribir(d.cboPaisesISO->lineEdit(), iso) && Usuario::Tab()))
            return false;
        if (!afip.isEmpty() && !Usuario::Completar(d.fpCodigoPaisAFIP, afip))
            return false;
        return Usuario::Pulsar(d.cmdTraficoAceptar);
    }

private slots:
    // ARG is already in the demo data. Besides the message, the stored name must still be
    // Argentina, which proves that the refused dialog did not overwrite the existing row.
    void paisRepetido()
    {
        ClientePasajeros c;
        frmPaises d;
        QVERIFY(Pais(d, QStringLiteral("ARG"), QStringLiteral("Otra Argentina")));
        QVERIFY(!d.Resultado);
        QVERIFY(d.isVisible());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Ese código de país ya existe")});
        QCOMPARE(c.Valor(QStringLiteral("SELECT Descripcion FROM Paises WHERE Pais = 'ARG'")), QStringLiteral("Argentina"));
    }

    void paisNuevo()
    {
        ClientePasajeros c;
        frmPaises d;
        QVERIFY(Pais(d, QStringLiteral("ECU"), QStringLiteral("Ecuador"), QStringLiteral("EC"), QStringLiteral("210")));
        QVERIFY(d.Resultado);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // Joining the three columns checks them at once. In SQL a null in any of them makes the
        // whole text null, so a missing code fails the comparison too.
        QCOMPARE(c.Valor(QStringLiteral("SELECT Descripcion || '|' || PaisInt || '|' || PaisAFIP FROM Paises WHERE Pais = 'ECU'")),
                 QStringLiteral("Ecuador|EC|210"));
    }

    // An ISO text that is no item of the list goes as none.
    void paisIsoFueraDeLista()
    {
        ClientePasajeros c;
        frmPaises d;
        QVERIFY(Pais(d, QStringLiteral("MEX"), QStringLiteral("México"), QStringLiteral("ZZ")));
        // The unknown ZZ does not block the saving: the country is accepted and its ISO column
        // reads back empty.
        QVERIFY(d.Resultado);
        QCOMPARE(c.Valor(QStringLiteral("SELECT PaisInt FROM Paises WHERE Pais = 'MEX'")), QString());
    }

    // A new country refused by the server: the rights taken away meanwhile,
    // another user's country of that name meanwhile, or the call fails. The
    // refusal is the only message, the dialog stays with what was typed and
    // no country of that code is stored.
    void unPaisRechazadoQuedaEscrito_data()
    {
        // SQL that alters the database while the dialog is open. An empty text means that the call
        // itself fails instead.
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin los derechos")
            << "DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = "
               "'SUPERV') AND Accion IN (SELECT Accion FROM Seguridad_Acciones WHERE Descripcion IN ('Servicios Fuera de Línea "
               "(Pasajeros)', 'Lista Pasajeros Int'))"
            << "No posee permisos para agregar países";
        // The code EQU differs from the ECU being typed, so the clash is on the name Ecuador
        // alone. It also keeps the final count by code at 0, although a country of that name now
        // exists.
        QTest::newRow("otro usuario lo agregó con otro código") << "INSERT INTO Paises (Pais, Descripcion) VALUES ('EQU', 'Ecuador')"
                                                                << "Ya existe el país Ecuador";
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor";
    }
    void unPaisRechazadoQuedaEscrito()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        frmPaises d;
        // Must exist before the dialog is accepted, and stays in force until the test ends.
        const RechazoOCambio rechazo(c.servidor, QStringLiteral("Paises_Alta3"), cambio, mensaje);
        QVERIFY(Pais(d, QStringLiteral("ECU"), QStringLiteral("Ecuador"), QString(), QStringLiteral("210")));
        // Confirms that the planned refusal really took place. Without it, a message from an
        // earlier check could be taken for the server's.
        QVERIFY(rechazo.Alcanzado());
        const QStringList textos = Pruebas::TextosMostrados();
        // The reason may be surrounded by other text, hence contains and not equality, but there
        // must be exactly one message. On failure all the texts are printed.
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
        QVERIFY(d.isVisible());
        QVERIFY(!d.Resultado);
        QCOMPARE(d.txtCodigo->text(), QStringLiteral("ECU"));
        QCOMPARE(d.txtDescripcion->text(), QStringLiteral("Ecuador"));
        QCOMPARE(d.fpCodigoPaisAFIP->text(), QStringLiteral("210"));
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM Paises WHERE Pais = 'ECU'")), QStringLiteral("0"));
    }

    // A refused occupation can be corrected in the same dialog: Docente already exists, then the
    // text is replaced by a new one and accepted.
    void ocupaciones()
    {
        ClientePasajeros c;
        frmOcupaciones d;
        QVERIFY(d.Cargar());
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(Usuario::Completar(d.txtDescripcion, QStringLiteral("Docente")));
        QVERIFY(Usuario::Pulsar(d.cmdTraficoAceptar));
        // Tomar also removes the message from the record. The empty list expected at the end of
        // the test depends on it.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{QStringLiteral("Ese código de ocupacion ya existe")});
        QVERIFY(d.isVisible());
        // The new text has to replace Docente and not be added to it, since the query below looks
        // for the exact description.
        QVERIFY(Usuario::EscribirSobre(d.txtDescripcion, QStringLiteral("Chofer de larga distancia")) && Usuario::Tab());
        QVERIFY(Usuario::Pulsar(d.cmdTraficoAceptar));
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM PasajerosIntOcupaciones WHERE Descripcion = 'Chofer de larga distancia'")),
                 QStringLiteral("1"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }
};
ZOLM_PRUEBA(PruebaPaisesOcupaciones)

class PruebaBusquedaPasajeros : public QObject {
    Q_OBJECT
private slots:
    // An empty mensaje marks the row whose search must succeed. The others end with their message
    // and an empty list.
    void controles_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("nombre corto") << "Ga" << "" << QStringLiteral("Son necesarios por lo menos 3 caracteres para buscar por nombre");
        QTest::newRow("documento corto") << "" << "30" << QStringLiteral("Son necesarios por lo menos 3 dígitos del Número de Documento");
        // A valid name does not excuse a short document: each field that is filled in must reach
        // three characters by itself.
        QTest::newRow("nombre bien, documento corto")
            << "Gar" << "30" << QStringLiteral("Son necesarios por lo menos 3 dígitos del Número de Documento");
        QTest::newRow("ambos vacíos") << "" << ""
                                      << QStringLiteral("Debe ingresar 3 caracteres del nombre y/o documento para realizar la búsqueda");
        // Long enough to pass the checks, so the search does run and the message comes from its
        // empty result.
        QTest::newRow("sin coincidencias") << "Zzzyx" << "" << QStringLiteral("No se encontraron datos");
        QTest::newRow("por documento") << "" << "3000" << QString();
    }
    // The fields are set directly on a dialog that is not shown, because this test is about the
    // checks and not about the typing.
    void controles()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, documento);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        frmPasajerosIntBusqueda d;
        QVERIFY(d.Cargar());
        d.txtNombre->setText(nombre);
        d.txtDocumento->setText(documento);
        d.cmdBuscar->click();
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        // Ties the list to the message: rows must appear exactly when no message is expected.
        QCOMPARE(d.grdResultado->MaxRows() > 0, mensaje.isEmpty());
    }

    // A name as the lists keep it, with blanks and an apostrophe, typed into
    // the shown dialog, reaches the search whole and finds its passenger; the
    // list shows no columns before the search.
    void unNombreConBlancosYApostrofeSeBuscaEntero_data()
    {
        QTest::addColumn<QString>("tecleado");
        // The number of passengers that must be found. Lower case and a part of the name still
        // match, but blanks count: DELAFUENTE finds nobody.
        QTest::addColumn<int>("filas");
        QTest::newRow("el nombre entero") << "DE LA FUENTE O'BRIEN" << 1;
        QTest::newRow("con apóstrofe") << "fuente o'brien" << 1;
        QTest::newRow("dos palabras") << "la fuente" << 1;
        QTest::newRow("sin el blanco no es su nombre") << "DELAFUENTE" << 0;
    }
    void unNombreConBlancosYApostrofeSeBuscaEntero()
    {
        QFETCH(QString, tecleado);
        QFETCH(int, filas);
        ClientePasajeros c;
        // The doubled apostrophe is SQL's way of writing one, so the stored name is O'BRIEN. The
        // passenger is attached to the lowest service id, one that surely exists.
        c.Sql("INSERT INTO ServiciosPasajerosInt (ServicioId, Boleto, Butaca, Nombre, TipoDoc, NroDoc) "
              "SELECT min(ServicioId), 'T-APOS', 40, 'DE LA FUENTE O''BRIEN, MARIA', 'DNI', '77123456' FROM Servicios");
        frmPasajerosIntBusqueda d;
        QVERIFY(d.Cargar());
        QVERIFY(Usuario::Mostrar(&d));
        QCOMPARE(d.grdResultado->MaxCols(), 0);
        QVERIFY(Usuario::Escribir(d.txtNombre, tecleado));
        // Compared before searching, so that a blank or an apostrophe lost while typing shows up
        // here and is not mistaken for a failed search.
        QCOMPARE(d.txtNombre->text(), tecleado);
        QVERIFY(Usuario::Pulsar(d.cmdBuscar));
        QCOMPARE(d.grdResultado->MaxRows(), filas);
        // The cell is read only when a row is expected. It must show the full stored name,
        // including the MARIA that was not typed.
        if (filas > 0)
            QCOMPARE(d.grdResultado->GetText(1, 1).trimmed(), QString("DE LA FUENTE O'BRIEN, MARIA"));
        QCOMPARE(Pruebas::TextosMostrados(), filas > 0 ? QStringList() : QStringList{"No se encontraron datos"});
    }
};
ZOLM_PRUEBA(PruebaBusquedaPasajeros)

#include "tst_DialogosInternacionales.moc"
