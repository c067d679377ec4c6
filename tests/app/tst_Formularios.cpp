// The first buffered row into a window's controls and back, the call a save
// sends, and buffer cells by column name.

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "AplicacionGuionada.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"

using Pruebas::ConjuntoGuion;

namespace {

// One control of each kind, named after the columns of the tests.
struct VentanaCampos : QWidget {
    // These initialisers run before the constructor's body, which can therefore use the controls.
    // The object name is what ties a control to a column of the buffer.
    QLineEdit* txtNombre = Crear<QLineEdit>("txtNombre");
    QLineEdit* mskPatente = Crear<QLineEdit>("mskPatente");
    CuadroCombo* cboParada = Crear<CuadroCombo>("cboParada");
    QCheckBox* chkActivo = Crear<QCheckBox>("chkActivo");
    QLabel* lblEmpresa = Crear<QLabel>("lblEmpresa");
    fpDateTime* dtpAlta = Crear<fpDateTime>("dtpAlta");
    fpLongInteger* numAsientos = Crear<fpLongInteger>("numAsientos");
    // Both buttons share one name and so one column; their Tag tells which value each stands for.
    QList<QRadioButton*> optTipo{Crear<QRadioButton>("optTipo"), Crear<QRadioButton>("optTipo")};
    vaSpread* grdOtro = Crear<vaSpread>("grdOtro");

    VentanaCampos()
    {
        // Each x of the mask admits an optional character, so shorter plates are accepted.
        mskPatente->setInputMask(QStringLiteral("xxxxxxxx"));
        optTipo[0]->setProperty("Tag", "N");
        optTipo[1]->setProperty("Tag", "S");
        // "10 Diez" comes before "1 Uno" on purpose of the prefix search: looking for "1" stops at
        // "10 Diez".
        cboParada->addItems({"10 Diez", "1 Uno", "12 Centro"});
        // Filling an empty combo selects its first item; clearing that lets the tests tell an
        // unchanged combo from a loaded one.
        cboParada->SetListIndex(-1);
        // A static member, so the setting outlives this window and applies to every application
        // created afterwards.
        ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
    }
    template <class T>
    T* Crear(const char* nombre)
    {
        // The window is the parent and deletes the control, so nothing here needs freeing.
        auto* w = new T(this);
        w->setObjectName(QLatin1String(nombre));
        return w;
    }
};

// Loads one row of these columns into the buffer.
void FilaEnBuffer(AplicacionGuionada& a, const QStringList& columnas, const QVariantList& valores)
{
    // An empty list of values gives columns without a row. The query then answers false, but the
    // columns are what the caller wants, so the result is not looked at.
    ConjuntoGuion c;
    for (const QString& n : columnas)
        c.columnas << Col(n);
    if (!valores.isEmpty())
        c.filas << valores;
    a.odbc.Responder(c);
    a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call Lectura}")));
}

} // namespace

// Each test fills the buffer through a scripted query, since the form operations take their
// columns from it, and then moves values between it and the controls. What a save sends is checked
// as the literal text of the call.
class PruebaFormularios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void asignarDatos_data()
    {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");   // what the control shows afterwards
        // The column is in capitals and the control is not: names are matched without regard to
        // case. The label in the next row keeps its blanks, whereas the text field loses them.
        QTest::newRow("texto sin blancos") << "TXTNOMBRE" << "  Pérez  " << "Pérez";
        QTest::newRow("etiqueta tal cual") << "lblEmpresa" << " ZOL " << " ZOL ";
        QTest::newRow("combo: el primero que empieza") << "cboParada" << "1" << "10 Diez";
        QTest::newRow("combo: distingue mayúsculas") << "cboParada" << "12 c" << "";
        QTest::newRow("combo vacío no cambia") << "cboParada" << "" << "";
        QTest::newRow("casilla 1") << "chkActivo" << "1" << "1";
        QTest::newRow("casilla -1") << "chkActivo" << "-1" << "1";
        QTest::newRow("casilla 0") << "chkActivo" << "0" << "0";
        QTest::newRow("casilla vacía") << "chkActivo" << "" << "0";
        QTest::newRow("casilla texto") << "chkActivo" << "si" << "0";
        QTest::newRow("fecha") << "dtpAlta" << "05/03/2024" << "05/03/2024";
        // 01/01/1900 stands for no date, so the control ends up empty; grabarDatosEnviaLaVentana
        // sends an empty date back as the same value.
        QTest::newRow("fecha vacía") << "dtpAlta" << "01/01/1900" << "";
        QTest::newRow("fecha vacía con blancos") << "dtpAlta" << " 01/01/1900 " << "";
        QTest::newRow("opción por Tag") << "optTipo" << "S" << "S";
        QTest::newRow("opción sin igual no cambia") << "optTipo" << "X" << "";
        QTest::newRow("entero") << "numAsientos" << "44" << "44";
    }
    void asignarDatos()
    {
        QFETCH(QString, columna);
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        AplicacionGuionada a;
        VentanaCampos v;
        // Ticked beforehand, so the rows expecting "0" show that the value really unticked it.
        v.chkActivo->setChecked(true);
        FilaEnBuffer(a, {columna}, {valor});
        a.app.AsignarDatos(&v, true);
        QString mostrado;
        if (columna == "TXTNOMBRE") mostrado = v.txtNombre->text();
        else if (columna == "lblEmpresa") mostrado = v.lblEmpresa->text();
        else if (columna == "cboParada") mostrado = v.cboParada->currentText();
        else if (columna == "chkActivo") mostrado = v.chkActivo->isChecked() ? "1" : "0";
        else if (columna == "dtpAlta") mostrado = v.dtpAlta->Value();
        else if (columna == "numAsientos") mostrado = v.numAsientos->Value();
        else if (columna == "optTipo")
            for (QRadioButton* o : v.optTipo)
                if (o->isChecked())
                    mostrado = o->property("Tag").toString();
        QCOMPARE(mostrado, esperado);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void asignarDatosAvisaLoQueNoPuede()
    {
        AplicacionGuionada a;
        VentanaCampos v;
        // Three of the four columns fail, each for its own reason: no such control, a day that
        // does not exist, and a 7 where the check box accepts 0, 1 or -1.
        FilaEnBuffer(a, {"txtNombre", "NoHay", "dtpAlta", "chkActivo"}, {"Ana", "x", "31/02/2024", "7"});
        // The flag only silences the reports; the next call repeats the same work and names the
        // failed columns in buffer order.
        a.app.AsignarDatos(&v, false);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        a.app.AsignarDatos(&v, true);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"Error en el campo NoHay", "Error en el campo dtpAlta", "Error en el campo chkActivo"}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().icono, 0);
        // Failing columns do not stop the others from being loaded.
        QCOMPARE(v.txtNombre->text(), QStringLiteral("Ana"));
    }

    void grabarDatosEnviaLaVentana()
    {
        AplicacionGuionada a;
        a.app.Usuario = QStringLiteral("JPEREZ");
        VentanaCampos v;
        v.txtNombre->setText("  O'Brien ");
        v.mskPatente->setText("ab'c");
        v.cboParada->setEditText("12 Centro");
        v.chkActivo->setChecked(true);
        v.lblEmpresa->setText("  ");
        v.optTipo[1]->setChecked(true);
        // The order of the columns is the order of the arguments in the call. SinControl has no
        // control in the window, so the cell that was read is sent back.
        FilaEnBuffer(a, {"txtNombre", "mskPatente", "cboParada", "chkActivo", "lblEmpresa", "dtpAlta", "optTipo",
                         "SinControl", "AltaFecha", "AltaUsuario"},
                     {"", "", "", "", "", "", "", "leído", "", ""});
        a.odbc.Responder(Pruebas::RespuestaGuion{Db::SQL_SUCCESS, {}, 0, {}, Db::SQL_NO_DATA, {}});
        // The blanks around the procedure's name are dropped, and "A" goes ahead of the columns as
        // the first argument.
        QCOMPARE(a.app.GrabarDatos(" Prueba_Alta ", "A", &v, true), std::optional<int>(0));
        const QString hoy = RelojSistema::Hoy().toString("dd/MM/yyyy");
        // Text is trimmed and its apostrophe becomes an acute accent, the combo sends only what
        // precedes the blank ("12 Centro" gives '12'), and a blank label goes as ' '. AltaFecha
        // and AltaUsuario take today's date and the application's user.
        QCOMPARE(a.odbc.Ejecutados().last(),
                 QStringLiteral("{?=Call Prueba_Alta ('A', 'O´Brien', 'ab´c', '12', '1', ' ', '01/01/1900', 'S', "
                                "'leído', '%1', 'JPEREZ')}").arg(hoy));
        // Without Ejecuta nothing is sent; row 1 holds the values all the same.
        v.cboParada->setEditText("Centro");
        v.txtNombre->clear();
        const int enviados = int(a.odbc.Ejecutados().size());
        // No value at all means that nothing was executed, as distinct from the procedure's 0 and
        // from the -1 of a failure.
        QCOMPARE(a.app.GrabarDatos("Prueba_Alta", QString(), &v, false), std::nullopt);
        QCOMPARE(a.odbc.Ejecutados().size(), enviados);
        QCOMPARE(a.app.Campo("cboParada"), QStringLiteral("Centro"));
        QCOMPARE(a.app.Campo("txtNombre"), QStringLiteral(" "));
        // A failing call answers -1; a kind the save does not know is reported.
        v.grdOtro->setObjectName("Grilla");
        // The buffer has the column but no row, and the save must still be able to build its call.
        FilaEnBuffer(a, {"Grilla"}, {});
        Pruebas::RespuestaGuion falla;
        falla.rc = Db::SQL_ERROR;
        falla.mensajes = {{"42000", 1, "no"}};
        a.odbc.Responder(falla);
        QCOMPARE(a.app.GrabarDatos("Prueba_Alta", QString(), &v, true), std::optional<int>(-1));
        // The unknown kind is reported while the call is being built, hence before the driver's
        // message, and does not prevent the call.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Falta el tipo de datos vaSpread", "no"}));
        // An empty first argument is left out altogether; the '' is the grid's column.
        QCOMPARE(a.odbc.Ejecutados().last(), QStringLiteral("{?=Call Prueba_Alta ('')}"));
    }

    void celdasDelBufferPorNombre()
    {
        AplicacionGuionada a;
        FilaEnBuffer(a, {"Nombre", "Total"}, {"  Ana  ", "10"});
        // VecDatoLeer trims and ignores case, whereas Campo returns the cell with its blanks.
        QCOMPARE(a.app.VecDatoLeer("NOMBRE"), QStringLiteral("Ana"));
        QVERIFY(a.app.VecDatoSumar("total", 2.5));
        // The sum is stored as text with a decimal point: 10 + 2.5 gives "12.5".
        QCOMPARE(a.app.Campo("Total"), QStringLiteral("12.5"));
        QVERIFY(!a.app.VecDatoAsignar("Nombre", "Luis", true));   // a different non-blank cell stays
        QCOMPARE(a.app.Campo("Nombre"), QStringLiteral("  Ana  "));
        // The comparison disregards outer blanks, so " Ana " equals the stored "  Ana  " and is
        // accepted.
        QVERIFY(a.app.VecDatoAsignar("Nombre", " Ana ", true));
        QVERIFY(a.app.VecDatoAsignar("Nombre", "Luis"));
        QCOMPARE(a.app.Campo("Nombre"), QStringLiteral("Luis"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(a.app.VecDatoLeer("Otro"), QString());
        QVERIFY(!a.app.VecDatoAsignar("Otro", 1));
        QVERIFY(!a.app.VecDatoSumar("Otro", 1));
        // A failed sum is reported with the same text as a failed assignment, so the last two
        // entries are equal.
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"VecDatoLeer: Error al Leer el Campo Otro", "VecDatoAsignar: Error al Asignar en el Campo Otro",
                              "VecDatoAsignar: Error al Asignar en el Campo Otro"}));
    }

    void levantarYCargarDatos()
    {
        AplicacionGuionada a;
        VentanaCampos v;
        v.txtNombre->setText(" Ana ");
        v.cboParada->setCurrentIndex(1);
        v.chkActivo->setChecked(true);
        v.optTipo[1]->setChecked(true);
        v.optTipo[0]->setObjectName("OptTipo");
        v.optTipo[1]->setObjectName("OptTipo");
        // Falta, which has no control, stands before lblEmpresa so that the test can see whether
        // the walk went past it.
        FilaEnBuffer(a, {"txtNombre", "cboParada", "chkActivo", "OptTipo", "Falta", "lblEmpresa"},
                     {"", "", "", "", "", "x"});
        a.app.LevantarDatos(&v);
        // Unlike a save, LevantarDatos copies the raw contents: blanks are kept, the combo gives
        // its whole text, and a ticked box becomes " 1" with a leading blank.
        QCOMPARE(a.app.Campo("txtNombre"), QStringLiteral(" Ana "));
        QCOMPARE(a.app.Campo("cboParada"), QStringLiteral("1 Uno"));
        QCOMPARE(a.app.Campo("chkActivo"), QStringLiteral(" 1"));
        QCOMPARE(a.app.Campo("OptTipo"), QStringLiteral("S"));
        QCOMPARE(a.app.Campo("lblEmpresa"), QStringLiteral("x"));   // stopped at the first missing control
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Error en el campo Falta"}));

        vaSpread g;
        g.SetMaxCols(3);
        g.SetMaxRows(2);
        g.SetText(1, 2, " Luis ");
        g.SetText(2, 2, "12");
        g.SetText(3, 2, "1");
        // CargarDatos takes the Tag as the grid column to read: with row 2, Tag 1 gives " Luis "
        // and the text field receives it trimmed.
        v.txtNombre->setProperty("Tag", "1");
        v.cboParada->setProperty("Tag", "2");
        v.chkActivo->setProperty("Tag", "3");
        // Unticked again, so that only the "1" in the grid can tick it.
        v.chkActivo->setChecked(false);
        a.app.CargarDatos(&v, &g, 2);
        QCOMPARE(v.txtNombre->text(), QStringLiteral("Luis"));
        QCOMPARE(v.cboParada->currentText(), QStringLiteral("12 Centro"));
        QVERIFY(v.chkActivo->isChecked());
    }

    // A design procedure whose call fails after its sets: the walk ends with
    // the driver's message; a row whose read ends the call in that failure is
    // not given to the window.
    void disenioConFallaPosterior_data()
    {
        QTest::addColumn<bool>("terminar");
        QTest::newRow("walk left open") << false;
        QTest::newRow("walk closed after the row") << true;
    }
    void disenioConFallaPosterior()
    {
        QFETCH(bool, terminar);
        AplicacionGuionada a;
        VentanaCampos v;
        // Builds a set with one cell, whose value says what the set after it is for: the name of a
        // combo to fill, or AsignarDatos to load a row into the window.
        auto nombre = [](const char* control) { return Pruebas::UnValor(Col("NombreControl"), control); };
        Pruebas::RespuestaGuion r;
        r.conjuntos = {nombre("cboParada"), ConjuntoGuion{{Col("C")}, {{"7 Siete"}}}, nombre("AsignarDatos"),
                       ConjuntoGuion{{Col("txtNombre")}, {{"Ana"}}}};
        // The failure comes only after the four sets have been delivered, so the combo is already
        // filled when it is reported.
        r.rcFin = Db::SQL_ERROR;
        r.mensajesFin = {{"42000", 2812, "[OdbcGuion]Could not find stored procedure 'NoExiste'."}};
        a.odbc.Responder(r);
        a.app.CargarControlesMR(&v, Sentencia::Literal(QStringLiteral("{Call Ventana_Design}")), terminar);
        QCOMPARE(v.cboParada->itemText(0), QStringLiteral("7 Siete"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList("[OdbcGuion]Could not find stored procedure 'NoExiste'."));
        // With terminar the call is ended after reading the row; that is when the failure appears,
        // so the field stays empty. Without it the row is assigned before the end is reached.
        QCOMPARE(v.txtNombre->text(), terminar ? QString() : QStringLiteral("Ana"));
    }

    // A grid row gives typed fields their value, not only their text, so a
    // later save sends what they show; a Tag is read as a number ("3x" is 3).
    // A masked field is no kind LevantarDatos copies: its cell stays.
    void camposTipadosYMascaras()
    {
        AplicacionGuionada a;
        VentanaCampos v;
        vaSpread g;
        g.SetMaxCols(3);
        g.SetMaxRows(1);
        g.SetText(2, 1, " 44 ");
        g.SetText(3, 1, "25/03/2024");
        v.numAsientos->setProperty("Tag", "2x");
        v.dtpAlta->setProperty("Tag", " 3");
        a.app.CargarDatos(&v, &g, 1);
        QCOMPARE(v.numAsientos->Value(), QStringLiteral("44"));
        QVERIFY(!v.dtpAlta->Vacio());
        // The cells are blank, so the values in the call can only have come from the controls.
        FilaEnBuffer(a, {"numAsientos", "dtpAlta"}, {"", ""});
        // Forgets the reading call, so the list compared below holds just the save.
        a.odbc.LimpiarRegistro();
        a.app.GrabarDatos("Asientos_Grabar", QString(), &v, true);
        QCOMPARE(a.odbc.Ejecutados(), QStringList("{?=Call Asientos_Grabar ('44', '25/03/2024')}"));

        FilaEnBuffer(a, {"mskPatente", "txtNombre"}, {"AB123CD", "x"});
        v.mskPatente->setText("ZZ999ZZ");
        v.txtNombre->setText("Ana");
        a.app.LevantarDatos(&v);
        QCOMPARE(a.app.Campo("mskPatente"), QStringLiteral("AB123CD"));
        QCOMPARE(a.app.Campo("txtNombre"), QStringLiteral("Ana"));
    }

    void grabarItemsGrilla()
    {
        AplicacionGuionada a;
        a.app.Usuario = QStringLiteral("ANA");
        vaSpread g;
        g.SetMaxCols(2);
        g.SetMaxRows(3);
        g.SetText(1, 1, " a ");
        g.SetText(1, 2, "b'");
        // Two answers for three rows: the first row gets 0 and the walk goes on, the second gets
        // 7, which becomes the result, and the third is not sent.
        for (int retorno : {0, 7}) {
            Pruebas::RespuestaGuion r;
            r.retorno = retorno;
            a.odbc.Responder(r);
        }
        QCOMPARE(a.app.GrabarItemsGrilla(&g, Llamada::ConRetorno("Items_Alta")), 7);
        // Here the apostrophe is doubled, where GrabarDatos replaces it. The cell left empty goes
        // as ' ', and the user is added as the last argument.
        QCOMPARE(a.odbc.Ejecutados(), QStringList({"{?=Call Items_Alta ('a', ' ', 'ANA')}",
                                                   "{?=Call Items_Alta ('b''', ' ', 'ANA')}"}));
        g.SetMaxRows(0);
        // Without rows there is nothing to send, and the result is 0.
        QCOMPARE(a.app.GrabarItemsGrilla(&g, Llamada::ConRetorno("Items_Alta")), 0);
    }
};
ZOLM_PRUEBA(PruebaFormularios)
#include "tst_Formularios.moc"
