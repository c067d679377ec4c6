// The international passenger list against a fresh demo database: the
// machine-readable lines, the passenger-data rules, the two-batch save with
// its checks and pre-boarding rows, the tick and removal colours, the
// manifest's repeated-ticket rule, the boarding passes, the entry/exit
// cards of passengers and crew, and the manifest header's load and save.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "ClientePasajeros.h"
#include "FechaDeNacimiento.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "passengers/international/frmOcupaciones.h"
#include "passengers/international/frmPaises.h"
#include "passengers/international/frmServiciosPasajeroIntCab.h"
#include "passengers/international/frmServiciosPasajerosInt.h"
#include "passengers/international/frmServiciosPasajerosIntConfig.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_MRZ.h"

namespace {

using Lista = frmServiciosPasajerosInt;

// The same three values the off-line tests use: an id for the queries, and a service and date for
// opening the windows.
struct ServicioInt {
    QString id, servicio, fecha;
};

// The demo trip whose documents are partly completed.
ServicioInt ServicioConDatos(const ClientePasajeros& c)
{
    // The joins require a stored passenger, further personal data under the same Identidad, and at
    // least one ticket on the trip. Many tests below read names, documents and tickets from it, so
    // a trip lacking any of the three would be no use.
    ServicioInt s;
    s.id = c.Valor(QStringLiteral("SELECT p.ServicioId FROM ServiciosPasajerosInt p JOIN ServiciosPasajerosIntDatos d "
                                  "ON d.Identidad = p.Identidad JOIN Boletos b ON b.ServicioId = p.ServicioId LIMIT 1"));
    s.servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + s.id);
    s.fecha = c.Valor(QStringLiteral("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + s.id);
    return s;
}

// Used when only the id is known. The braces fill the fields in their declared order, so id,
// servicio and fecha must keep that order in the struct.
ServicioInt DeId(const ClientePasajeros& c, const QString& id)
{
    return {id, c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id),
            c.Valor(QStringLiteral("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id)};
}

// The demo's second international trip: its tickets as the sale left them, nothing of its list stored.
ServicioInt ServicioSinLista(const ClientePasajeros& c)
{
    // NOT EXISTS requires that not even one passenger row is stored, which lets a test count from
    // zero after its save. The ticket range narrows the choice to tickets the tests can rely on,
    // and ORDER BY takes the earliest departure.
    return DeId(c, c.Valor(QStringLiteral(
                       "SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Servicio = '5001' "
                       "AND EXISTS (SELECT 1 FROM Boletos b WHERE b.ServicioId = s.ServicioId AND b.Boleto BETWEEN 9460000 "
                       "AND 9469999) AND NOT EXISTS (SELECT 1 FROM ServiciosPasajerosInt p WHERE p.ServicioId = s.ServicioId) "
                       "ORDER BY s.Fecha LIMIT 1")));
}

// Everything Cargar depends on is set first: the key of the trip, the host program and the two
// permissions. Host 2 is the default because it offers the print column, the cards and the
// boarding passes; tests that press the traffic buttons pass 1.
std::unique_ptr<Lista> Abrir(const ServicioInt& s, int host = 2)
{
    auto l = std::make_unique<Lista>();
    l->Empresa = QStringLiteral("ZOL");
    l->Servicio = s.servicio;
    l->Fecha = s.fecha;
    l->AplicacionExistente = host;
    l->PermisoPasajerosInt = true;
    l->PermisoAgregarPasajeroInt = true;
    l->Cargar();
    return l;
}

// The first row whose ticket reads `boleto` (empty: a row without a ticket); 0 when none.
int FilaDeBoleto(const Lista& l, const QString& boleto)
{
    for (int f = 1; f <= l.grdPasajeros->MaxRows(); ++f)
        if (l.grdPasajeros->GetText(Lista::cBoleto, f).trimmed() == boleto)
            return f;
    return 0;
}

// A cell typed by the user.
void Escribir(Lista& l, int col, int fila, const QString& texto)
{
    // The signal is emitted by hand so that the window reacts as it does to a user. Its reaction
    // turns names into capitals and marks the row as modified, and tests that need neither call
    // SetText directly.
    l.grdPasajeros->SetText(col, fila, texto);
    emit l.grdPasajeros->Change(col, fila);
}

// A passenger added by hand has no ticket in the grid, so an empty text finds that row. Its stored
// ticket does exist and begins with M, but the grid does not show it.
int FilaSinBoleto(const Lista& l) { return FilaDeBoleto(l, QString()); }

// Another user's change on the server.
void Sql(const ClientePasajeros& c, const QString& sql)
{
    // EjecutarSql returns an empty string on success and the error text otherwise. A failed
    // QCOMPARE returns from this helper only: the test is recorded as failed, but the caller runs
    // on.
    QCOMPARE(c.servidor.EjecutarSql(sql), QString());
}

// Answers the card options window: the first model of `pais1` and, when one
// is named, of `pais2` as the second card.
void ElegirTarjetas(const QString& pais1, const QString& pais2 = QString())
{
    // The two country names are captured by value because the handler runs later, when the options
    // window opens and this function has already returned.
    Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPasajerosIntConfig"), [pais1, pais2](QWidget* w) {
        auto* o = static_cast<frmServiciosPasajerosIntConfig*>(w);
        o->chkOpcion1->setChecked(true);
        // The country is chosen before the model, so that index 0 means the first model of that
        // country. The text must match an entry completely, code and name, as in "AR Argentina".
        o->cmbOpcion1Pais->setCurrentIndex(o->cmbOpcion1Pais->findText(pais1));
        o->cmbOpcion1Modelo->setCurrentIndex(0);
        // The second card is switched off explicitly when no second country is given, so the
        // result doesn't depend on how the window opens.
        o->chkOpcion2->setChecked(!pais2.isEmpty());
        if (!pais2.isEmpty()) {
            o->cmbOpcion2Pais->setCurrentIndex(o->cmbOpcion2Pais->findText(pais2));
            o->cmbOpcion2Modelo->setCurrentIndex(0);
        }
        o->Imprimir();
    });
}

} // namespace

// These tests call the functions directly with fixed dates and need no database or window.
class PruebaMRZ : public QObject {
    Q_OBJECT
private slots:
    // Checks all three lines character by character for one passenger, then repeats the call one
    // minute later to see which parts depend on the time of printing.
    void lineasCompletas()
    {
        const QString mrz = FuncionesVarias::ArmarMRZ(QStringLiteral("P"), QStringLiteral("12345678N"), QStringLiteral("AR"),
                                                      QStringLiteral("GARCIA"), QStringLiteral("ELENA"), QStringLiteral("F"),
                                                      QDate(1987, 3, 14), QDate(2014, 6, 4), QStringLiteral("AR"),
                                                      QDateTime(QDate(2026, 12, 18), QTime(8, 30)));
        // The lines are separated by a carriage return alone. A line feed would stay attached to
        // the start of the next line and make it 31 characters long.
        const QStringList lineas = mrz.split(u'\r');
        QVERIFY(!mrz.contains(u'\n'));
        QCOMPARE(lineas, (QStringList{QStringLiteral("P<AR<12345678N1<<202612180830<"), QStringLiteral("8703145F1406045AR<<<<<<<<<<<<3"),
                                      QStringLiteral("GARCIA<<ELENA<<<<<<<<<<<<<<<<<")}));
        // The moment of the print changes line 1 and with it the composite digit.
        const QString otra = FuncionesVarias::ArmarMRZ(QStringLiteral("P"), QStringLiteral("12345678N"), QStringLiteral("AR"),
                                                       QStringLiteral("GARCIA"), QStringLiteral("ELENA"), QStringLiteral("F"),
                                                       QDate(1987, 3, 14), QDate(2014, 6, 4), QStringLiteral("AR"),
                                                       QDateTime(QDate(2026, 12, 18), QTime(8, 31)));
        // Five characters of type and country, nine of number, one check digit and two fillers
        // come first, so the time stamp starts at index 17 and takes twelve characters.
        QCOMPARE(otra.split(u'\r')[0].mid(17, 12), QStringLiteral("202612180831"));
        // The last figure of the minute goes from 0 to 1 and carries weight 1 in the composite
        // sum. 463 becomes 464 and the closing digit changes from 3 to 4.
        QVERIFY(otra.split(u'\r')[1].right(1) != lineas[1].right(1));
    }

    void campos_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("residencia");
        QTest::addColumn<QString>("apellidos");
        QTest::addColumn<QString>("nombres");
        QTest::addColumn<QString>("linea1");
        QTest::addColumn<QString>("linea3");
        const QString a = QStringLiteral("A"), n = QStringLiteral("B");
        // Ñ becomes NXX and Ü becomes UXX, while the space and the hyphen turn into fillers. É has
        // no replacement and becomes a filler as well, so the first name ÉL reads <L and, after
        // the two separators, three fillers stand in a row.
        QTest::newRow("eñe, diéresis y signos") << "D" << "12345678N" << "AR" << "AÑO ÜX-Y" << "ÉL" << "IDAR<12345678N"
                                                << QStringLiteral("ANXXO<UXXX<Y<<<L") + QString(14, u'<');
        // The number field is nine wide: the eight characters of 1234567N get one filler. Type P
        // gives the P< prefix.
        QTest::newRow("número corto") << "P" << "1234567N" << "AR" << a << n << "P<AR<1234567N<" << "A<<B" + QString(26, u'<');
        // Twelve digits are cut to the first nine. Any type other than a capital P gives ID as
        // prefix, as the D and C rows show.
        QTest::newRow("número largo") << "C" << "123456789012" << "AR" << a << n << "IDAR<123456789" << "A<<B" + QString(26, u'<');
        // The type is compared with its case, so a small p does not count as a passport and the
        // line begins with ID.
        QTest::newRow("p minúscula") << "p" << "1" << "AR" << a << n << "IDAR<1<<<<<<<<" << "A<<B" + QString(26, u'<');
        QTest::newRow("sin residencia") << "P" << "1" << "  " << a << n << "P<UY<1<<<<<<<<" << "A<<B" + QString(26, u'<');
        // Thirty characters hold the 20 of the surname and the two separators, which leaves eight
        // for the first name. The surname is kept whole here, and the first name is what gets cut.
        QTest::newRow("nombres que no caben") << "P" << "1" << "AR" << QString(20, u'X') << QString(20, u'Z') << "P<AR<1<<<<<<<<"
                                              << QString(20, u'X') + "<<" + QString(8, u'Z');
    }
    void campos()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, residencia);
        QFETCH(QString, apellidos);
        QFETCH(QString, nombres);
        QFETCH(QString, linea1);
        QFETCH(QString, linea3);
        const QStringList l = FuncionesVarias::ArmarMRZ(tipo, numero, residencia, apellidos, nombres, QStringLiteral("M"), QDate(1990, 1, 1),
                                                        QDate(2014, 6, 4), QStringLiteral("UY"), QDateTime(QDate(2026, 1, 2), QTime(3, 4)))
                                  .split(u'\r');
        QCOMPARE(l.size(), 3);
        // Every line must be exactly 30 characters however long or short the input was, since all
        // fields are read by position.
        for (const QString& linea : l)
            QCOMPARE(linea.size(), 30);
        QCOMPARE(l[0].left(14), linea1);
        QCOMPARE(l[1].mid(15, 3), QStringLiteral("UY<"));
        QCOMPARE(l[2], linea3);
    }

    // The sex and the country codes take the table's characters only, as the
    // names do, and a date that is none fills its field: nothing moves.
    void camposDeLaLinea2_data()
    {
        QTest::addColumn<QString>("sexo");
        QTest::addColumn<QString>("nacionalidad");
        QTest::addColumn<QDate>("nacimiento");
        QTest::addColumn<QString>("linea2");
        // Read by position, the expected text is 870314 and its digit 5, the sex F, 140604 and its
        // digit 5, then AR with one filler.
        QTest::newRow("como llegan") << "F" << "AR" << QDate(1987, 3, 14) << "8703145F1406045AR<";
        QTest::newRow("minúsculas") << "f" << "ar" << QDate(1987, 3, 14) << "8703145F1406045AR<";
        QTest::newRow("acento y retorno") << "é" << "A\r" << QDate(1987, 3, 14) << "8703145<1406045A<<";
        // Ñ stands for NXX in the names, but the field for the sex has one place, so only the N
        // remains. ARG fills all three places of the country and needs no filler.
        QTest::newRow("eñe en el sexo") << "ñ" << "ARG" << QDate(1987, 3, 14) << "8703145N1406045ARG";
        // An invalid date gives six fillers with check digit 0, because a filler counts as zero.
        // Had the field been left empty, everything after it would move seven places to the left.
        QTest::newRow("sin fecha") << "M" << "UY" << QDate() << "<<<<<<0M1406045UY<";
    }
    void camposDeLaLinea2()
    {
        QFETCH(QString, sexo);
        QFETCH(QString, nacionalidad);
        QFETCH(QDate, nacimiento);
        QFETCH(QString, linea2);
        const QStringList l = FuncionesVarias::ArmarMRZ(QStringLiteral("P"), QStringLiteral("12345678N"), QString(), QStringLiteral("GARCIA"),
                                                        QStringLiteral("ELENA"), sexo, nacimiento, QDate(2014, 6, 4), nacionalidad,
                                                        QDateTime(QDate(2026, 12, 18), QTime(8, 30)))
                                  .split(u'\r');
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[1].size(), 30);
        QCOMPARE(l[1].left(18), linea2);
        QCOMPARE(l[0].mid(2, 3), linea2.mid(15, 3));
        // Figures, capital letters and the filler are all that may appear. The pattern also fixes
        // the length, so a stray accent and a missing character both fail here.
        const QRegularExpression legibles(QStringLiteral("^[0-9A-Z<]{30}$"));
        for (const QString& linea : l)
            QVERIFY2(legibles.match(linea).hasMatch(), qPrintable(linea));
    }

    void digitosVerificadores_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("digito");
        // 5, 2, 0, 7, 2, 7 times 7, 3, 1, 7, 3, 1 is 35+6+0+49+6+7 = 103, so the digit is 3.
        QTest::newRow("fecha") << "520727" << "3";
        // A is 10 and B is 11: 70+33+2+7+9+4 = 125, and the three fillers add nothing, which gives
        // 5.
        QTest::newRow("letras como el estándar") << "AB2134<<<" << "5";
        QTest::newRow("relleno vale 0") << "<<<<" << "0";
        // The small a is worth 0 but still uses up the first weight. The 1 is therefore multiplied
        // by 3, not by 7, and the digit is 3.
        QTest::newRow("minúscula fuera de la tabla") << "a1" << "3";
    }
    void digitosVerificadores()
    {
        QFETCH(QString, texto);
        QFETCH(QString, digito);
        QCOMPARE(FuncionesVarias::CalcularDigitoVerificador(texto), digito);
    }
};
ZOLM_PRUEBA(PruebaMRZ)

class PruebaReglasPasajeros : public QObject {
    Q_OBJECT
private slots:
    void formatoDocumento_data()
    {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("resultado");
        // Eight places in groups divided by dots, ten characters in all. The rows below show the
        // groups being filled from the right.
        const QString puntos = QStringLiteral("##.###.###");
        QTest::newRow("ocho") << puntos << "20123456" << "20.123.456";
        // Seven digits leave the first group with one figure: 1.234.567. Filling from the left
        // would give 12.345.67 instead.
        QTest::newRow("siete") << puntos << "1234567" << "1.234.567";
        QTest::newRow("cuatro") << puntos << "1234" << "1.234";
        // With only one group used there must be no separator left over in front.
        QTest::newRow("tres") << puntos << "123" << "123";
        // A number that already carries its dots comes back the same, so formatting twice does no
        // harm.
        QTest::newRow("ya con puntos") << puntos << "20.123.456" << "20.123.456";
        // One digit more than the mask has places still gets its dots, even though the result is
        // longer than the mask.
        QTest::newRow("nueve") << puntos << "123456789" << "123.456.789";
        // Eleven digits are too many: the first ten come back, as many as the mask has characters,
        // and without separators.
        QTest::newRow("más largo que la máscara") << puntos << "12345678901" << "1234567890";
        QTest::newRow("guiones") << "##-###-###" << "12-345-678" << "12-345-678";
        QTest::newRow("guiones sin separar") << "##-###-###" << "12345678" << "12-345-678";
        QTest::newRow("sin separadores") << "########" << "1234567" << "1234567";
        // Without separators the mask works as a maximum length, so the ninth digit is dropped.
        QTest::newRow("sin separadores, cortado") << "########" << "123456789" << "12345678";
        // An empty mask means no format, and the number passes whatever its length.
        QTest::newRow("sin máscara") << "" << "12345678901" << "12345678901";
    }
    void formatoDocumento()
    {
        QFETCH(QString, mascara);
        QFETCH(QString, numero);
        QFETCH(QString, resultado);
        // The formatting depends on the mask alone, so the object is created without an
        // application and FormatoDocumento is set by hand.
        clsPasajerosParametros p(nullptr);
        p.FormatoDocumento = mascara;
        QCOMPARE(p.ConvertirNroDocumento(numero), resultado);
    }

    // Alters the stored rules of the demo company before loading them and then reads the flags.
    // Values that are not plain 0 or 1 and a rule belonging to another company are among the
    // changes.
    void banderasDeLaEmpresa()
    {
        ClientePasajeros c;
        // The 'x' is there to see how a value that is not 0 is read: the field counts as required,
        // and the flag becomes 1.
        Sql(c, QStringLiteral("UPDATE PasajerosParametros SET Obligatorio = 'x' WHERE Empresa = 'ZOL' AND Campo = 'Teléfono'"));
        // Required and capitals are independent of each other. First names stop being required
        // here and are still written in capitals.
        Sql(c, QStringLiteral("UPDATE PasajerosParametros SET Obligatorio = '0', Mayusculas = '1' WHERE Empresa = 'ZOL' AND Campo = 'Nombres'"));
        // This changes the rule's name for another company only. ZOL's telephone rule, altered
        // just above, must still be found under its own name.
        Sql(c, QStringLiteral("UPDATE PasajerosParametros SET Campo = 'Telefono' WHERE Empresa = 'RPA' AND Campo = 'Teléfono'"));
        clsPasajerosParametros zol(&c.app);
        zol.CargarParametros2(QStringLiteral("ZOL"), QStringLiteral("I"), QStringLiteral("V"));
        QCOMPARE(zol.Telefono, 1);
        QCOMPARE(zol.Nombres, 0);
        QCOMPARE(zol.NombreMayus, 1);
        QCOMPARE(zol.Apellidos, 1);
        QCOMPARE(zol.EstadoCivil, 0);
        // A company without rules requires nothing.
        clsPasajerosParametros ninguna(&c.app);
        ninguna.CargarParametros2(QStringLiteral("XXX"), QStringLiteral("I"), QStringLiteral("V"));
        // The flags are never negative in these tests, so a sum of 0 shows that all four are off
        // at once.
        QCOMPARE(ninguna.Apellidos + ninguna.Nombres + ninguna.Sexo + ninguna.NroDocumento, 0);
        // A tab-separated list for a selector. It begins with an empty entry and ends with empty
        // ones too, so the entries keep their positions only if the blanks are not dropped.
        QCOMPARE(clsPasajerosParametros::FormatosDocumentos(), QStringLiteral("\t########\t##.###.###\t##,###,###\t##-###-###\t\t"));
    }
};
ZOLM_PRUEBA(PruebaReglasPasajeros)

class PruebaListaInternacional : public QObject {
    Q_OBJECT
    QTemporaryDir m_programa;
    // The program folder is a setting of the whole process, so the previous one is kept here and
    // put back after each test.
    QString m_carpetaAnterior;
private slots:
    // The program's folder holds the manifest's print setting.
    void init()
    {
        // QTest calls init before each test function, or before each data row when there are rows.
        // The old folder must be read before the new one is set, or cleanup would restore the
        // temporary one.
        m_carpetaAnterior = Plataforma::CarpetaPrograma();
        Plataforma::FijarCarpetaPrograma(m_programa.path());
        Pruebas::EscribirArchivo(m_programa.filePath(QStringLiteral("Reportes.Zolm")),
                                 "ZOL, 3, Manifiesto Internacional, 1, 0, Manifiesto internacional, 0\r\n");
    }
    // Runs after a failed test as well, so a failure here does not leave later test classes
    // working in the temporary folder.
    void cleanup() { Plataforma::FijarCarpetaPrograma(m_carpetaAnterior); }

    // Opens the same trip once for each host program. What is loaded must be the same both times;
    // only the buttons and one column may differ.
    void cargaPorHost()
    {
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        QVERIFY(!s.id.isEmpty());
        for (int host : {1, 2}) {
            auto l = Abrir(s, host);
            QCOMPARE(l->windowTitle(), QStringLiteral("Listado de Pasajeros Internacionales"));
            // Cancelled and returned tickets get no row. The one row beyond this count is the
            // stored passenger who has no ticket of the trip.
            const int boletos = c.Valor(QStringLiteral("SELECT count(*) FROM Boletos WHERE Anulado = 0 AND Devuelto = 0 AND ServicioId = ") + s.id).toInt();
            QCOMPARE(l->grdPasajeros->MaxRows(), boletos + 1);  // and the passenger added by hand
            QVERIFY(l->grdPasajeros->MaxCols() >= 40);
            // Host 1 doesn't print cards or boarding passes, so the tick column goes together with
            // the buttons that would use it. fraBotones works the other way round: it is hidden
            // for host 2.
            QCOMPARE(l->grdPasajeros->ColHidden(Lista::cImprime), host == 1);
            QCOMPARE(l->cmdImprimirVisas->isHidden(), host == 1);
            QCOMPARE(l->cmdImprimirBoardingPass->isHidden(), host == 1);
            QCOMPARE(l->cmdPasajeros->isHidden(), host == 1);
            QCOMPARE(l->fraBotones->isHidden(), host == 2);
            // These two columns carry data for the program only and are hidden from both hosts.
            // Column 27 has no name here; grabaLosDatosYLaFilaManual reads a country code from it.
            QVERIFY(l->grdPasajeros->ColHidden(Lista::cNroPreembarque));
            QVERIFY(l->grdPasajeros->ColHidden(27));
            QCOMPARE(l->CodigoPaisCabeceraOrigen, QStringLiteral("ARG"));
            QCOMPARE(l->CodigoPaisCabeceraDestino, QStringLiteral("CHI"));
            // The blanks and the small letters show that a code is trimmed and compared without
            // regard to case.
            QCOMPARE(l->ObtenerNombrePais(QStringLiteral(" chi ")), QStringLiteral("Chile"));
            // Turns the three-letter code of the list into the two-letter international one. An
            // unknown code gives an empty text, not an error.
            QCOMPARE(l->ObtenerCodigoPaisInt(QStringLiteral("CHI")), QStringLiteral("CL"));
            QVERIFY(l->ObtenerCodigoPaisInt(QStringLiteral("ZZZ")).isEmpty());
            QVERIFY(!l->NumeroInterno.isEmpty());
            QCOMPARE(l->MonedaCodigo, QStringLiteral("$"));
            // Stored codes show their descriptions; every row is numbered.
            const int f = FilaDeBoleto(*l, c.Valor(QStringLiteral("SELECT p.Boleto FROM ServiciosPasajerosInt p WHERE p.ServicioId = ")
                                                   + s.id + QStringLiteral(" AND p.Nacionalidad = 'CHI' LIMIT 1")));
            QVERIFY(f > 0);
            QCOMPARE(l->grdPasajeros->GetText(Lista::cNacionalidad, f), QStringLiteral("Chile"));
            QCOMPARE(l->grdPasajeros->GetText(Lista::cEstadoCivil, f).isEmpty(), false);
            // No row may be left with 999 as its order number.
            for (int r = 1; r <= l->grdPasajeros->MaxRows(); ++r)
                QVERIFY(l->grdPasajeros->GetText(Lista::cOrden, r).toInt() != 999);
            // Loading must be silent. A warning shown at this point would reach the user every
            // time the list is opened.
            QVERIFY(Pruebas::TextosMostrados().isEmpty());
        }
    }

    // A new occupation or country reaches every row's list, also rows added later.
    void listasTrasAgregar()
    {
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        // Remembered so that, once the lists of the grid have been rebuilt, the test can see that
        // the row kept its chosen country.
        const QString elegida = l->grdPasajeros->GetText(Lista::cNacionalidad, 1);
        // The window opened by AgregarOcupacion blocks until it closes, so its answers must be
        // registered beforehand.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmOcupaciones"), [](QWidget* w) {
            auto* o = static_cast<frmOcupaciones*>(w);
            o->txtDescripcion->setText(QStringLiteral("Guía de turismo"));
            o->cmdAceptar->click();
        });
        l->AgregarOcupacion();
        QVERIFY(l->Exito);
        QVERIFY(l->Ocupaciones.Descripciones.contains(QStringLiteral("Guía de turismo")));
        QVERIFY(l->grdPasajeros->Efectivo(Lista::cOcupacion, 1).listaCombo.contains(QStringLiteral("Guía de turismo")));
        // Exito is still true from the occupation. Clearing it means that the check after
        // AgregarPaises speaks of the country alone.
        l->Exito = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPaises"), [](QWidget* w) {
            auto* p = static_cast<frmPaises*>(w);
            // A country has two codes: the three-letter one stored with the passengers and the
            // two-letter one used in the machine-readable lines.
            p->txtCodigo->setText(QStringLiteral("ECU"));
            p->txtDescripcion->setText(QStringLiteral("Ecuador"));
            p->fpCodigoPaisInt->setText(QStringLiteral("EC"));
            p->cmdAceptar->click();
        });
        l->AgregarPaises();
        QVERIFY2(l->Exito, qPrintable(Pruebas::TextosMostrados().join(u'|')));
        // Residence and nationality draw on the same countries, so one new country has to appear
        // in both lists and in the same order.
        QCOMPARE(l->PaisesResidencia.Descripciones, l->Nacionalidades.Descripciones);
        QVERIFY(l->Nacionalidades.Descripciones.contains(QStringLiteral("Ecuador")));
        QCOMPARE(l->grdPasajeros->GetText(Lista::cNacionalidad, 1), elegida);
        // The row is created after the lists changed. It must receive the extended lists, not
        // those of the moment when the window was opened.
        l->AgregarPasajero();
        const int n = l->grdPasajeros->MaxRows();
        QVERIFY(l->grdPasajeros->Efectivo(Lista::cPaisResidencia, n).listaCombo.contains(QStringLiteral("Ecuador")));
        l->grdPasajeros->SetText(Lista::cNacionalidad, n, QStringLiteral("Ecuador"));
        // The grid holds descriptions and the database codes. This is the way from one to the
        // other: "Ecuador" gives a position in the list, and that position gives ECU.
        QCOMPARE(l->Nacionalidades.CodigoEn(l->Nacionalidades.Posicion(l->grdPasajeros->GetText(Lista::cNacionalidad, n))), QStringLiteral("ECU"));
    }

    // Follows two passengers through the save: one with a ticket whose data is typed in full, and
    // one added by hand, who is then saved a second time and finally removed.
    void grabaLosDatosYLaFilaManual()
    {
        ClientePasajeros c;
        const ServicioInt s = ServicioSinLista(c);
        auto l = Abrir(s);
        // A ticket without stored data gets its documents.
        const QString boleto = c.Valor(QStringLiteral("SELECT CAST(b.Boleto AS TEXT) FROM Boletos b WHERE b.ServicioId = ") + s.id
                                       + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ServiciosPasajerosInt p WHERE p.ServicioId = b.ServicioId "
                                                        "AND p.Boleto = CAST(b.Boleto AS TEXT)) ORDER BY b.Boleto LIMIT 1"));
        const int f = FilaDeBoleto(*l, boleto);
        QVERIFY(f > 0);
        auto* g = l->grdPasajeros;
        Escribir(*l, Lista::cNombre, f, QStringLiteral("O'HIGGINS, BERNARDO"));
        Escribir(*l, Lista::cNacimiento, f, QStringLiteral("20/08/1978"));
        Escribir(*l, Lista::cNacionalidad, f, QStringLiteral("Chile"));
        Escribir(*l, Lista::cTipoDoc, f, QStringLiteral("Pasaporte"));
        Escribir(*l, Lista::cNroDoc, f, QStringLiteral("P-778899"));
        Escribir(*l, Lista::cPaisResidencia, f, QStringLiteral("Argentina"));
        Escribir(*l, Lista::cSexo, f, QStringLiteral("M"));
        // EstadoFila reads the row's state: 0 untouched, 1 modified, 2 removed. Typing through
        // Escribir has to leave it at 1.
        QCOMPARE(l->EstadoFila(f), 1);
        // The demo company writes names in capitals.
        QCOMPARE(g->GetText(Lista::cNombre, f), QStringLiteral("O'HIGGINS, BERNARDO"));
        // The same name in mixed case must come back in capitals as soon as the cell changes, not
        // only once it is saved.
        Escribir(*l, Lista::cNombre, f, QStringLiteral("O'Higgins, Bernardo"));
        QCOMPARE(g->GetText(Lista::cNombre, f), QStringLiteral("O'HIGGINS, BERNARDO"));
        // A passenger added by hand, pre-boarded.
        l->AgregarPasajero();
        // A new row is put at the end, so the row count is also its number. The later reload is
        // compared with this same count.
        const int n = g->MaxRows();
        QCOMPARE(g->GetText(27, n), QStringLiteral("ARG"));
        // Adding the row is not yet an edit; it counts as modified only once something is typed
        // into it.
        QCOMPARE(l->EstadoFila(n), 0);
        for (const auto& [col, valor] : {std::pair{int(Lista::cNombre), QStringLiteral("LUNA, SOFÍA")}, {Lista::cNacimiento, QStringLiteral("01/02/2001")},
                                         {Lista::cNacionalidad, QStringLiteral("Argentina")}, {Lista::cSexo, QStringLiteral("F")},
                                         {Lista::cTipoDoc, QStringLiteral("Documento Nacional de Identidad")}, {Lista::cNroDoc, QStringLiteral("43111222")}})
            Escribir(*l, col, n, valor);
        // The passenger has no identity in the database yet, so the pre-boarding can only work if
        // the save stores the passenger first and marks him afterwards.
        g->SetText(Lista::cPreembarque, n, QStringLiteral("1"));
        QVERIFY(l->GrabarPasajeros());
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        // The row's data is spread over two tables joined by Identidad. What was typed as a
        // description must be stored as a code: Pasaporte as PAS, Chile as CHI and Argentina as
        // ARG.
        const QString fila = c.Valor(QStringLiteral("SELECT p.Nombre || '|' || p.TipoDoc || '|' || p.NroDoc || '|' || p.Nacionalidad || '|' || "
                                                    "strftime('%d/%m/%Y', d.FechaNacimiento) || '|' || d.PaisResidencia || '|' || d.Sexo "
                                                    "FROM ServiciosPasajerosInt p JOIN ServiciosPasajerosIntDatos d ON d.Identidad = p.Identidad "
                                                    "WHERE p.ServicioId = ") + s.id + QStringLiteral(" AND p.Boleto = '") + boleto + u'\'');
        QCOMPARE(fila, QStringLiteral("O'HIGGINS, BERNARDO|PAS|P-778899|CHI|20/08/1978|ARG|M"));
        // The ticket beginning with M was given by the save, since none was typed. 1DNI is the
        // pre-boarding mark 1 followed by the document type.
        QCOMPARE(c.Valor(QStringLiteral("SELECT p.Prebase || p.TipoDoc FROM ServiciosPasajerosInt p WHERE p.Nombre = 'LUNA, SOFÍA' AND p.Boleto LIKE 'M%'")),
                 QStringLiteral("1DNI"));
        // Saved twice, the passenger added by hand stays one.
        auto otra = Abrir(s);
        // A fresh window must show n rows again: every ticket plus the passenger just added.
        // Saving this window then checks that a stored passenger is updated and not inserted once
        // more.
        QCOMPARE(otra->grdPasajeros->MaxRows(), n);
        QVERIFY(otra->GrabarPasajeros());
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosPasajerosInt WHERE Nombre = 'LUNA, SOFÍA'")), QStringLiteral("1"));
        // Removed, it is deleted.
        const int manual = [&] {
            for (int r = 1; r <= otra->grdPasajeros->MaxRows(); ++r)
                if (otra->grdPasajeros->GetText(Lista::cNombre, r) == QStringLiteral("LUNA, SOFÍA"))
                    return r;
            return 0;
        }();
        QVERIFY(manual > 0);
        // Like its counterpart in the off-line list, QuitarHabilitarPasajero acts on the active
        // row, so the cell is chosen first.
        otra->grdPasajeros->SetActiveCell(Lista::cNombre, manual);
        otra->QuitarHabilitarPasajero();
        QVERIFY(otra->Quitada(manual));
        // A removed row stays in the grid with its colour until the list is saved; this save is
        // what deletes it from the table.
        QVERIFY(otra->GrabarPasajeros());
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosPasajerosInt WHERE Nombre = 'LUNA, SOFÍA'")), QStringLiteral("0"));
    }

    // The passengers stored and the pre-boarding refused: the user is told both.
    void preembarqueRechazadoTrasGrabar()
    {
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        auto l = Abrir(s);
        // Needs a row with a ticket. Should the passenger without one be in row 1, row 2 is used.
        const int f = FilaSinBoleto(*l) == 1 ? 2 : 1;
        Escribir(*l, Lista::cTelefono, f, QStringLiteral("2615550000"));
        const int otra = f + 1;
        // Ticked, not yet stored as pre-boarded and carrying an identity that doesn't exist: that
        // is enough for a pre-boarding call, and the server has to refuse it.
        l->grdPasajeros->SetText(Lista::cNroPreembarque, otra, QStringLiteral("999999"));
        l->grdPasajeros->SetText(Lista::cPreembarcado, otra, QStringLiteral("0"));
        l->grdPasajeros->SetText(Lista::cPreembarque, otra, QStringLiteral("1"));
        // The save goes in two batches and the first is not undone when the second fails. The
        // result is false although the telephone has been stored, and the message therefore has to
        // mention both.
        QVERIFY(!l->GrabarPasajeros());
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{QStringLiteral("Se grabaron los datos de los pasajeros, pero no el preembarque: El pasajero 999999 no existe")});
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosPasajerosIntDatos WHERE Telefono = '2615550000'")), QStringLiteral("1"));
        // The grid shows again what was stored.
        QCOMPARE(l->EstadoFila(f), 0);
    }

    void controlesAlGrabar_data()
    {
        // vaciar is the column emptied in the test and regla the field made compulsory. An empty
        // mensaje means that the save must go through.
        QTest::addColumn<int>("vaciar");
        QTest::addColumn<QString>("regla");
        QTest::addColumn<bool>("quitada");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin nombre") << int(Lista::cNombre) << "Apellidos" << false << "Debe ingresar un nombre y apellido";
        // Surname and first name share one cell, so either of the two rules on its own leads to
        // the same message.
        QTest::newRow("sin nombre, sólo nombres") << int(Lista::cNombre) << "Nombres" << false << "Debe ingresar un nombre y apellido";
        QTest::newRow("sin fecha y sin sexo") << int(Lista::cNacimiento) << "Fecha de Nacimiento" << false
                                              << "Debe ingresar la fecha de nacimiento";
        QTest::newRow("sin nacionalidad") << int(Lista::cNacionalidad) << "Nacionalidad" << false << "Debe ingresar una nacionalidad";
        QTest::newRow("sin tipo") << int(Lista::cTipoDoc) << "Tipo de Documento" << false << "Debe ingresar un tipo de documento";
        QTest::newRow("sin número") << int(Lista::cNroDoc) << "Nº de Documento" << false << "Debe ingresar un número de documento";
        QTest::newRow("sin teléfono") << int(Lista::cTelefono) << "Teléfono" << false << "Debe ingresar un Teléfono";
        QTest::newRow("sin estado civil") << int(Lista::cEstadoCivil) << "Estado Civil" << false << "Debe ingresar estado civil";
        // A passenger about to be deleted need not be complete, so the missing name raises no
        // objection.
        QTest::newRow("quitada no se controla") << int(Lista::cNombre) << "Apellidos" << true << "";
        // No rule is switched on, so an empty telephone is accepted.
        QTest::newRow("no obligatorio") << int(Lista::cTelefono) << "" << false << "";
    }
    void controlesAlGrabar()
    {
        QFETCH(int, vaciar);
        QFETCH(QString, regla);
        QFETCH(bool, quitada);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        auto l = Abrir(s);
        const int f = FilaSinBoleto(*l);
        QVERIFY(f > 0);
        // Replaces the rules the window loaded for the company, so that only those switched on
        // below can stop the save.
        l->Parametros = clsPasajerosParametros(&c.app);
        if (!regla.isEmpty()) {
            // Points at the flag inside the window's own rules, so setting it changes what the
            // save checks. It must be taken after the replacement above. The last branch serves
            // the marital status.
            int* bandera = regla == "Apellidos" ? &l->Parametros.Apellidos : regla == "Nombres" ? &l->Parametros.Nombres
                         : regla == "Fecha de Nacimiento" ? &l->Parametros.FechaNacimiento : regla == "Nacionalidad" ? &l->Parametros.Nacionalidad
                         : regla == "Tipo de Documento" ? &l->Parametros.TipoDocumento : regla == "Nº de Documento" ? &l->Parametros.NroDocumento
                         : regla == "Teléfono" ? &l->Parametros.Telefono : &l->Parametros.EstadoCivil;
            *bandera = 1;
            l->Parametros.Sexo = 1;  // also missing in the birth date case: only the first message shows
        }
        // Clearing through Escribir marks the row as modified, which is the state the test expects
        // to find again after a refused save.
        Escribir(*l, vaciar, f, QString());
        // The sex is filled in unless the birth date is being tested. In that case both are
        // missing, and only the message about the date may appear.
        Escribir(*l, Lista::cSexo, f, vaciar == Lista::cNacimiento ? QString() : QStringLiteral("F"));
        // Painted last, because each typed cell marks the row as modified and would cover the
        // removal.
        if (quitada)
            l->PintarEstado(f, Lista::kQuitada);
        const QString antes = c.Valor(QStringLiteral("SELECT group_concat(Nombre) FROM ServiciosPasajerosInt WHERE ServicioId = ") + s.id);
        // The result and the message go together: true with no message, or false with exactly one.
        QCOMPARE(l->GrabarPasajeros(), mensaje.isEmpty());
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (!mensaje.isEmpty()) {
            // Nothing was sent, and the grid keeps the edits.
            QCOMPARE(c.Valor(QStringLiteral("SELECT group_concat(Nombre) FROM ServiciosPasajerosInt WHERE ServicioId = ") + s.id), antes);
            QCOMPARE(l->EstadoFila(f), 1);
        }
    }

    void filasDePreembarque_data()
    {
        // llamada is the expected call written as action, identity, company and one further value;
        // the test compares the first three. An empty text means that no call may be made.
        QTest::addColumn<bool>("quitada");
        QTest::addColumn<QString>("grabado");
        QTest::addColumn<QString>("marca");
        QTest::addColumn<QString>("identidad");
        QTest::addColumn<QString>("llamada");
        // A passenger without identity is sent with 0 and the company. The next row shows that a
        // known identity is enough and the company stays empty.
        QTest::newRow("marcada sin identidad") << false << "0" << "1" << "0" << "A|0|ZOL|B";
        QTest::newRow("marcada con identidad") << false << "0" << "1" << "57" << "A|57||";
        QTest::newRow("desmarcada y grabada") << false << "1" << "0" << "57" << "B|57||";
        // Removing a passenger who is already pre-boarded withdraws the mark, even though the tick
        // is still there.
        QTest::newRow("quitada y grabada") << true << "1" << "1" << "57" << "B|57||";
        // Nothing was stored, so there is nothing to withdraw: a removed row is never newly
        // pre-boarded.
        QTest::newRow("quitada sin grabar") << true << "0" << "1" << "57" << "";
        // The tick and the stored mark agree, so sending the call again would be pointless.
        QTest::newRow("marcada y ya grabada") << false << "1" << "1" << "57" << "";
    }
    void filasDePreembarque()
    {
        QFETCH(bool, quitada);
        QFETCH(QString, grabado);
        QFETCH(QString, marca);
        QFETCH(QString, identidad);
        QFETCH(QString, llamada);
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        auto l = Abrir(s);
        // One row left, so the batch holds its call alone.
        l->grdPasajeros->SetMaxRows(1);
        l->grdPasajeros->SetText(Lista::cPreembarcado, 1, grabado);
        l->grdPasajeros->SetText(Lista::cPreembarque, 1, marca);
        l->grdPasajeros->SetText(Lista::cNroPreembarque, 1, identidad);
        l->PintarEstado(1, quitada ? Lista::kQuitada : QColor(Qt::white));
        LoteLlamadas lote;
        // Only builds the batch. Nothing is sent, so the made-up identity 57 does no harm and the
        // text of the call can be examined.
        QVERIFY(l->ArmarPreembarque(lote));
        if (llamada.isEmpty()) {
            QCOMPARE(lote.Cantidad(), 0);
            return;
        }
        QCOMPARE(lote.Cantidad(), 1);
        const QStringList partes = llamada.split(u'|');
        const QString sql = lote.Sql();
        // The user stands between the action and the identity. The second row, for instance, has
        // to contain 'A', 'SUPERV', '57', ''.
        QVERIFY2(sql.contains(QStringLiteral("'") + partes[0] + QStringLiteral("', 'SUPERV', '") + partes[1] + QStringLiteral("', '") + partes[2] + u'\''),
                 qPrintable(sql));
        QVERIFY2(sql.endsWith(QStringLiteral(", '0')}")), qPrintable(sql));
    }

    // Ticking a row for printing marks it; unticking gives back what it was.
    void marcaDeImpresion()
    {
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        auto* g = l->grdPasajeros;
        // The order matters: the position of each colour is the number EstadoFila gives for it, so
        // the loop variable serves as colour index and as expected state.
        const QColor colores[] = {QColor(Qt::white), Lista::kModificada, Lista::kQuitada};
        for (int estado = 0; estado < 3; ++estado) {
            l->PintarEstado(1, colores[estado]);
            g->SetText(Lista::cImprime, 1, QStringLiteral("1"));
            l->PintarFilaSeleccionada(1);
            // While ticked the row reads as 1 whatever it was before, so the earlier state has to
            // be remembered somewhere other than in the colour.
            QCOMPARE(l->EstadoFila(1), 1);
            g->SetText(Lista::cImprime, 1, QStringLiteral("0"));
            l->PintarFilaSeleccionada(1);
            QCOMPARE(l->EstadoFila(1), estado);
        }
        // The header double click turns the column over from its first row.
        g->SetText(Lista::cPreembarque, 1, QStringLiteral("1"));
        // The first row is ticked, so the whole column must become 0. The rows follow the first
        // one and are not inverted one by one, which would leave a mixture.
        l->InvertirColumnaMarca(Lista::cPreembarque);
        l->ActualizarMarcarTodos(1);
        for (int f = 1; f <= g->MaxRows(); ++f)
            QCOMPARE(g->GetText(Lista::cPreembarque, f), QStringLiteral("0"));
        // The "select all" box has to follow the column: it can't stay checked once no row is
        // ticked.
        QVERIFY(!l->chkSelTodo[1]->isChecked());
    }

    void fechaDeNacimientoAlSalir_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<bool>("mensaje");
        // A single-figure day and month leave the cell incomplete. It is emptied without a
        // message, unlike a complete but impossible date.
        QTest::newRow("incompleta") << "1/2/1990" << "" << false;
        // The date exists but lies in the future, so it is refused just like 31 February in the
        // next row.
        QTest::newRow("futura") << "01/01/2999" << "" << true;
        QTest::newRow("no es fecha") << "31/02/1990" << "" << true;
        QTest::newRow("válida") << "14/03/1975" << "14/03/1975" << false;
        QTest::newRow("vacía") << "" << "" << false;
    }
    void fechaDeNacimientoAlSalir()
    {
        QFETCH(QString, texto);
        QFETCH(QString, queda);
        QFETCH(bool, mensaje);
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        l->grdPasajeros->SetText(Lista::cNacimiento, 1, texto);
        // Leaving the cell is what triggers the check, so it is called directly instead of moving
        // the cursor.
        l->SalirDeFechaNacimiento(1);
        QCOMPARE(l->grdPasajeros->GetText(Lista::cNacimiento, 1).trimmed(), queda);
        QCOMPARE(Pruebas::TextosMostrados(), mensaje ? QStringList{QStringLiteral("No es una fecha válida")} : QStringList());
    }

    void laFechaDeNacimientoTecleada_data() { FechaDeNacimiento::Filas(); }
    void laFechaDeNacimientoTecleada()
    {
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        QVERIFY2(!s.id.isEmpty(), "the demo lacks an international trip with passenger data");
        auto l = Abrir(s);
        QVERIFY(Usuario::Mostrar(l.get()));
        QVERIFY(l->grdPasajeros->MaxRows() > 0);
        FechaDeNacimiento::Teclear(l->grdPasajeros, Lista::cNacimiento, 1);
    }

    // Hands the data of the passenger without a ticket over to a row that has one. As in the
    // off-line list, No comes first and must change nothing.
    void pasarDatosAUnBoleto()
    {
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        auto* g = l->grdPasajeros;
        const int origen = FilaSinBoleto(*l);
        const QString nombre = g->GetText(Lista::cNombre, origen);
        const int destino = origen == 1 ? 2 : 1;
        const QString boleto = g->GetText(Lista::cBoleto, destino).trimmed();
        // Dragging normally records the source row. Here it is set by hand, and PasarDatosPasajero
        // receives only the target.
        l->FilaOrigenArrastre = origen;
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        l->PasarDatosPasajero(destino);
        // The question gets its warning because the target row already holds data that the move
        // would overwrite. Taking the texts also empties the list for what follows.
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{QStringLiteral("¿Desea pasar los datos del pasajero seleccionado al boleto ") + boleto
                             + QStringLiteral("?\r\n\r\nANTENCION: El boleto ") + boleto + QStringLiteral(" ya tiene datos cargados")});
        QVERIFY(g->GetText(Lista::cNombre, destino) != nombre);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        l->PasarDatosPasajero(destino);
        QCOMPARE(g->GetText(Lista::cNombre, destino), nombre);
        QCOMPARE(l->EstadoFila(destino), 1);
        // The data now belongs to the ticket, so the source row is marked as removed and hidden.
        // Without that the next save would keep the passenger twice.
        QVERIFY(l->Quitada(origen));
        QVERIFY(g->RowHidden(origen));
        // A drop on a row without ticket asks nothing.
        Pruebas::LimpiarGanchos();
        // The source row itself serves as target because it is the one without a ticket.
        l->PasarDatosPasajero(origen);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void boletoRepetidoEnElManifiesto_data()
    {
        QTest::addColumn<int>("segunda");
        QTest::addColumn<bool>("quitar");
        QTest::addColumn<bool>("imprime");
        // The same ticket in rows 1 and 2 is a repetition and stops the manifest. In rows 1 and 3
        // it does not, because only neighbouring rows are compared.
        QTest::newRow("vecinas") << 2 << false << false;
        QTest::newRow("separadas") << 3 << false << true;
        // A removed row is not going to be printed, so its ticket does not count as a repetition.
        QTest::newRow("vecina quitada") << 2 << true << true;
    }
    void boletoRepetidoEnElManifiesto()
    {
        QFETCH(int, segunda);
        QFETCH(bool, quitar);
        QFETCH(bool, imprime);
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        Plataforma::ControlReporte control;
        l->ObjetoCrystal = &control;
        // Printing opens a window of its own. The empty handler lets it close without doing
        // anything, so the test can go on.
        Plataforma::GanchoModal::Guionar(QStringLiteral("*"), [](QWidget*) {});
        const QString boleto = l->grdPasajeros->GetText(Lista::cBoleto, 1).trimmed();
        l->grdPasajeros->SetText(Lista::cBoleto, segunda, boleto);
        if (quitar)
            l->PintarEstado(segunda, Lista::kQuitada);
        l->ImprimirManifiesto();
        const QStringList mostrados = Pruebas::TextosMostrados();
        const QString repetido = QStringLiteral("El boleto ") + boleto
                                 + QStringLiteral(" se encuentra repetido, eliminelo para poder imprimir el manifiesto.");
        QVERIFY2(mostrados.contains(repetido) == !imprime, qPrintable(mostrados.join(u'|')));
        // The first parameter of the report is the company. It is filled in only when printing
        // goes ahead, so it shows whether the check let the manifest through.
        QVERIFY2((control.StoredProcParam[0] == QStringLiteral("ZOL")) == imprime, qPrintable(mostrados.join(u'|')));
    }

    // The list as the sale left it, one birth date typed and "Aceptar" pressed: every passenger it shows is
    // stored, and the manifest prints them all under the header the header window proposes.
    void laListaAceptadaEsElManifiesto()
    {
        ClientePasajeros c;
        const ServicioInt s = ServicioSinLista(c);
        QVERIFY(!s.id.isEmpty());
        const QString guardados = QStringLiteral("SELECT count(*) FROM ServiciosPasajerosInt WHERE ServicioId = ") + s.id;
        // The trip must start with nothing stored. Otherwise the later count could include
        // passengers that this save did not write.
        QCOMPARE(c.Valor(guardados), QStringLiteral("0"));
        // Host 1 is the one with the traffic buttons, which this test presses both for accepting
        // and for printing.
        auto l = Abrir(s, 1);
        QVERIFY(Usuario::Mostrar(l.get()));
        const int filas = l->grdPasajeros->MaxRows();
        QVERIFY(filas >= 8);
        const QString boleto = c.Valor(QStringLiteral("SELECT min(Boleto) FROM Boletos WHERE ServicioId = ") + s.id);
        const int f = FilaDeBoleto(*l, boleto);
        QVERIFY(f > 0);
        // Only this row is edited, yet the count below expects all of them. On a trip with no
        // stored list the untouched rows have to be saved as well.
        QVERIFY(Usuario::EscribirEnCelda(l->grdPasajeros, Lista::cNacimiento, f, QStringLiteral("14/03/1987")));
        QVERIFY(Usuario::Pulsar(l->cmdTraficoAcepta));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QVERIFY(!l->isVisible());
        QCOMPARE(c.Valor(guardados), QString::number(filas));
        // Read through the join, because the birth date is kept in the second table and has to be
        // attached to the right passenger.
        QCOMPARE(c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y', d.FechaNacimiento) FROM ServiciosPasajerosInt p JOIN "
                                        "ServiciosPasajerosIntDatos d ON d.Identidad = p.Identidad WHERE p.ServicioId = ")
                         + s.id + QStringLiteral(" AND p.Boleto = '") + boleto + u'\''),
                 QStringLiteral("14/03/1987"));

        // What the header window proposes for the trip, nothing of it stored.
        auto h = std::make_unique<frmServiciosPasajeroIntCab>();
        h->Empresa = QStringLiteral("ZOL");
        h->Servicio = s.servicio;
        h->Fecha = s.fecha;
        h->AplicacionExistente = 1;
        h->PermisoPasajeroInt = true;
        h->Cargar();
        // The manifest prints a dash where a value is missing. The helper does the same, so an
        // empty field still gives a line that can be found.
        const auto o = [](const QString& texto) { return texto.trimmed().isEmpty() ? QStringLiteral("-") : texto.trimmed(); };
        // The text the manifest should print, composed from what the header window shows. The two
        // must agree although no header has been stored for this trip.
        const QStringList cabecera{
            QStringLiteral("dominio ") + o(h->fpDominio->text()) + QStringLiteral(", interno ") + o(h->fpInterno->text()),
            QStringLiteral("Salida de ") + o(h->fpSalidaDe->text()) + QStringLiteral(", entrada a ") + o(h->fpEntradaA->text()),
            QStringLiteral("Conductores: ") + o(h->fpNombre[0]->text()),
        };
        // With the dash rule above, a trip without origin or destination would still match its
        // line, so both are required to hold a real value.
        QVERIFY(h->fpSalidaDe->text().trimmed() != QString() && h->fpEntradaA->text().trimmed() != QString());

        // The manifest from the reopened list, to a PDF.
        auto m = Abrir(s, 1);
        QVERIFY(Usuario::Mostrar(m.get()));
        // Feeds the report from the same application and database the list was saved to.
        FuenteReporteAplicacion fuente(c.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        m->ObjetoCrystal = &control;
        Plataforma::GanchoModal::Guionar(QStringLiteral("*"), [](QWidget*) {});
        // Pressing the button fills the report with its file and parameters. The test then points
        // the same control at a PDF and runs it again to have something to read.
        QVERIFY(Usuario::Pulsar(m->cmdTraficoImprimir));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QTemporaryDir carpeta;
        control.Destination = Plataforma::ControlReporte::crptToFile;
        control.PrintFileName = carpeta.filePath(QStringLiteral("manifiesto.pdf"));
        QCOMPARE(control.Ejecutar(), 0);
        const QString texto = Pruebas::TextoDePdf(control.PrintFileName);
        QVERIFY2(!texto.contains(QStringLiteral("no tiene pasajeros grabados")), qPrintable(texto));
        // The printed total has to equal the rows of the grid, which ties the list, the table and
        // the report together.
        QVERIFY2(texto.contains(QStringLiteral("Pasajeros: ") + QString::number(filas)), qPrintable(texto));
        for (const QString& nombre :
             c.Valor(QStringLiteral("SELECT group_concat(Nombre, '|') FROM ServiciosPasajerosInt WHERE ServicioId = ") + s.id)
                 .split(u'|'))
            QVERIFY2(texto.contains(nombre), qPrintable(nombre + QStringLiteral(" no está en:\n") + texto));
        // Each line must appear whole, so a value printed beside the wrong label fails as well.
        for (const QString& linea : cabecera)
            QVERIFY2(texto.contains(linea), qPrintable(linea + QStringLiteral(" no está en:\n") + texto));
        // No sentence of the header reads empty.
        for (const QString& vacio : {QStringLiteral("  "), QStringLiteral(" ,"), QStringLiteral(" ."), QStringLiteral("a ."),
                                     QStringLiteral(": ,")})
            for (const QString& linea : texto.split(u'\n'))
                if (linea.startsWith(QStringLiteral("Unidad")) || linea.startsWith(QStringLiteral("Salida de")) ||
                    linea.startsWith(QStringLiteral("Conductores")))
                    QVERIFY2(!linea.trimmed().contains(vacio), qPrintable(linea));
    }

    // A ticket whose sale left no passenger's name is left out of the list and named; the rest is stored,
    // and the list stays open to complete it.
    void unBoletoSinNombreQuedaFueraYSeNombra()
    {
        ClientePasajeros c;
        const ServicioInt s = ServicioSinLista(c);
        // The highest ticket in the same range ServicioSinLista looks for, so it certainly belongs
        // to this trip.
        const QString boleto = c.Valor(QStringLiteral("SELECT max(Boleto) FROM Boletos WHERE ServicioId = ") + s.id
                                       + QStringLiteral(" AND Boleto BETWEEN 9460000 AND 9469999"));
        const QString butaca = c.Valor(QStringLiteral("SELECT Butaca FROM Boletos WHERE Empresa = 'ZOL' AND Boleto = ") + boleto);
        // Both parts of the name are blanked before the list is opened, because the grid takes the
        // passenger's name from the sale.
        Sql(c, QStringLiteral("UPDATE BoletosPasajeros SET Apellido = '', Nombre = '' WHERE Empresa = 'ZOL' AND Boleto = ") + boleto);
        const QString guardados = QStringLiteral("SELECT count(*) FROM ServiciosPasajerosInt WHERE ServicioId = ") + s.id;
        auto l = Abrir(s, 1);
        QVERIFY(Usuario::Mostrar(l.get()));
        const int filas = l->grdPasajeros->MaxRows();
        QVERIFY(Usuario::Pulsar(l->cmdTraficoAcepta));
        // The ticket and its seat are both named so that the user can find the row. Taking the
        // messages leaves the list empty for the second attempt.
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{QStringLiteral("No se grabaron de la lista: el boleto ") + boleto + QStringLiteral(" (butaca ") + butaca
                             + QStringLiteral(") no tiene el apellido y nombre del pasajero.")});
        QVERIFY(l->isVisible());
        // One passenger is held back and the others are stored all the same: the missing name does
        // not block the save.
        QCOMPARE(c.Valor(guardados), QString::number(filas - 1));
        // The row left out must still be in the grid, or the user could not complete it.
        QCOMPARE(l->grdPasajeros->MaxRows(), filas);
        // Completed by the user, it is stored too and the list closes.
        const int f = FilaDeBoleto(*l, boleto);
        QVERIFY(f > 0);
        QVERIFY(Usuario::EscribirEnCelda(l->grdPasajeros, Lista::cNombre, f, QStringLiteral("tapia, gonzalo")));
        QVERIFY(Usuario::EscribirEnCelda(l->grdPasajeros, Lista::cNacimiento, f, QStringLiteral("02/11/1979")));
        QVERIFY(Usuario::Pulsar(l->cmdTraficoAcepta));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QVERIFY(!l->isVisible());
        QCOMPARE(c.Valor(guardados), QString::number(filas));
        // Typed in small letters and stored in capitals, so the rule for names also works when the
        // cell is typed into on a visible window.
        QCOMPARE(c.Valor(QStringLiteral("SELECT Nombre FROM ServiciosPasajerosInt WHERE ServicioId = ") + s.id
                         + QStringLiteral(" AND Boleto = '") + boleto + u'\''),
                 QStringLiteral("TAPIA, GONZALO"));
    }

    // A list the server refuses: its message alone, the window open with what the user typed, nothing stored.
    void unaListaRechazadaQuedaComoLaDejoElUsuario_data()
    {
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazada") << "rechazo" << "La lista de pasajeros está bloqueada por otro usuario";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        // %1 stands for the passenger's identity, which is only known once the demo has been read.
        QTest::newRow("el pasajero quitado entretanto") << "quitado" << "El pasajero %1 no es de este servicio";
    }
    void unaListaRechazadaQuedaComoLaDejoElUsuario()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        // Tickets beginning with M belong to passengers added by hand, and the grid shows no
        // ticket for those. FilaDeBoleto could not find such a row.
        const QString boleto = c.Valor(QStringLiteral("SELECT min(Boleto) FROM ServiciosPasajerosInt WHERE ServicioId = ") + s.id
                                       + QStringLiteral(" AND Boleto NOT LIKE 'M%'"));
        const QString identidad = c.Valor(QStringLiteral("SELECT Identidad FROM ServiciosPasajerosInt WHERE ServicioId = ") + s.id
                                          + QStringLiteral(" AND Boleto = '") + boleto + u'\'');
        // A passenger without a row in the second table gives a NULL telephone, which would turn
        // the whole joined text into NULL and drop him from group_concat. coalesce keeps him in
        // the comparison.
        const QString lista = QStringLiteral("SELECT group_concat(p.Identidad || p.Nombre || coalesce(d.Telefono, ''), '|') FROM "
                                             "ServiciosPasajerosInt p LEFT JOIN ServiciosPasajerosIntDatos d ON d.Identidad = "
                                             "p.Identidad WHERE p.ServicioId = ") + s.id;
        auto l = Abrir(s, 1);
        QVERIFY(Usuario::Mostrar(l.get()));
        const int f = FilaDeBoleto(*l, boleto);
        QVERIFY(f > 0);
        QVERIFY(Usuario::EscribirEnCelda(l->grdPasajeros, Lista::cTelefono, f, QStringLiteral("2615559090")));
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> antes;
        if (causa == QLatin1String("rechazo"))
            rechazo.emplace(QStringLiteral("Servicios_PasajerosInt_Alta6"), mensaje);
        else if (causa == QLatin1String("error"))
            rechazo.emplace(QStringLiteral("Servicios_PasajerosInt_Alta6"), mensaje, RechazoServidor::Forma::Error);
        else
            antes.emplace(QStringLiteral("Servicios_PasajerosInt_Alta6"), [&] {
                // Another user removes the very passenger being edited. As a lambda it is tied to
                // the save and not run here, after the window has already loaded him.
                Sql(c, QStringLiteral("DELETE FROM ServiciosPasajerosInt WHERE Identidad = ") + identidad);
            });
        // The texts given to RechazoServidor contain no %1, so replacing it at this point affects
        // only the message expected in the last row.
        mensaje.replace(QStringLiteral("%1"), identidad);
        const QString antesDeGrabar = c.Valor(lista);
        QVERIFY(Usuario::Pulsar(l->cmdTraficoAcepta));
        QCOMPARE(Pruebas::TextosMostrados().join(u'|'), mensaje);
        QVERIFY(l->isVisible());
        QCOMPARE(l->grdPasajeros->GetText(Lista::cTelefono, f), QStringLiteral("2615559090"));
        // Still 1: the edit is pending and the next accept will try to store it again.
        QCOMPARE(l->EstadoFila(f), 1);
        // In the "quitado" row the deletion itself alters the list, so comparing it with the
        // earlier text would fail for a reason other than the save.
        if (causa != QLatin1String("quitado"))
            QCOMPARE(c.Valor(lista), antesDeGrabar);
        // This holds for all three causes: no part of the refused batch may remain, not even the
        // telephone without its passenger.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosPasajerosIntDatos WHERE Telefono = '2615559090'")),
                 QStringLiteral("0"));
    }

    void manifiestoAlArchivo_data()
    {
        QTest::addColumn<int>("host");
        QTest::newRow("oficina") << 1;
        QTest::newRow("ventas") << 2;
    }
    // The list reloads after the print and keeps the columns of its host.
    void manifiestoAlArchivo()
    {
        QFETCH(int, host);
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        auto l = Abrir(s, host);
        // The report needs a data source here because it is really run; the test of repeated
        // tickets only looks at its parameters.
        FuenteReporteAplicacion fuente(c.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        l->ObjetoCrystal = &control;
        Plataforma::GanchoModal::Guionar(QStringLiteral("*"), [](QWidget*) {});
        l->ImprimirManifiesto();
        // Only the file name is compared, since the folder depends on where the program is
        // installed.
        QCOMPARE(QFileInfo(control.ReportFileName).fileName(), QStringLiteral("ManifiestoInternacional.rpt"));
        // After the company come the service, the date and the user, in that order. The report
        // receives them by position.
        QCOMPARE(control.StoredProcParam[1], s.servicio);
        QCOMPARE(control.StoredProcParam[2], s.fecha);
        QCOMPARE(control.StoredProcParam[3], QStringLiteral("SUPERV"));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QCOMPARE(control.LastErrorNumber, 0);
        // The reload must hide again what the host may not see. A plain reload that showed every
        // column would only be noticed after printing.
        QCOMPARE(l->grdPasajeros->ColHidden(Lista::cImprime), host == 1);
        QVERIFY(l->grdPasajeros->ColHidden(Lista::cNroPreembarque));
    }
};
ZOLM_PRUEBA(PruebaListaInternacional)

class PruebaImpresionesInternacionales : public QObject {
    Q_OBJECT
    QTemporaryDir m_salida;

    // Ticks the rows of the stored passengers of the first trip; their rows.
    static QList<int> MarcarCompletos(Lista& l, int cuantos)
    {
        // Ticks rows that have a ticket, a document number and a birth date, up to cuantos. It may
        // return fewer, so the callers check the size before they use the rows.
        QList<int> filas;
        for (int f = 1; f <= l.grdPasajeros->MaxRows() && filas.size() < cuantos; ++f)
            if (!l.grdPasajeros->GetText(Lista::cBoleto, f).trimmed().isEmpty()
                && !l.grdPasajeros->GetText(Lista::cNroDoc, f).trimmed().isEmpty()
                && !l.grdPasajeros->GetText(Lista::cNacimiento, f).trimmed().isEmpty()) {
                // The tick is set without the signal, so no handler runs and the rest of the row
                // stays as loaded.
                l.grdPasajeros->SetText(Lista::cImprime, f, QStringLiteral("1"));
                filas << f;
            }
        return filas;
    }

private slots:
    // The output folder is shared by all tests of the class. The files are deleted first, so a
    // file found later was written by the current test, and its absence proves that nothing was
    // printed.
    void init()
    {
        DatosAgencia::ArchivoSalida = m_salida.filePath(QStringLiteral("boarding.pdf"));
        DatosAgencia::AbrirAlTerminar = false;
        TarjetaMigratoria::ArchivoSalida = m_salida.filePath(QStringLiteral("tarjetas.pdf"));
        TarjetaMigratoria::AbrirAlTerminar = false;
        QFile::remove(DatosAgencia::ArchivoSalida);
        QFile::remove(TarjetaMigratoria::ArchivoSalida);
    }
    // The four settings are static and would otherwise reach every later test that prints, by then
    // pointing into a folder that no longer exists.
    void cleanup()
    {
        DatosAgencia::ArchivoSalida.clear();
        DatosAgencia::AbrirAlTerminar = true;
        TarjetaMigratoria::ArchivoSalida.clear();
        TarjetaMigratoria::AbrirAlTerminar = true;
    }

    // Prints two passengers and compares each pass with its grid row, field by field, including
    // the machine-readable text.
    void boardingPassEnOrden()
    {
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        const QList<int> filas = MarcarCompletos(*l, 2);
        QCOMPARE(filas.size(), 2);
        l->EmitirBoardingPass();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        const QList<PasajeroBoardingPass>& pases = l->Agencia.Boletos();
        QCOMPARE(pases.size(), 2);
        // The sequence is compared as well as the names, so a field inserted in the middle fails
        // even if all the others are still there.
        const QStringList orden = {"ApellidoNombre", "Asiento", "DocumentoNumero", "TipoDocumento", "DocumentoNumero2", "TipoDocumento2",
                                   "FechaNacimiento", "Nacionalidad", "CodigoPaisIntNacionalidad", "Sexo", "PaisResidencia",
                                   "CodigoPaisIntPaisResidencia", "Empresa", "Servicio", "PaisDestinoOrigen", "CodigoPaisDestinoOrigen",
                                   "Apellido", "Nombre", "OrigenHorario", "CalidadNombre", "OrigenNombre", "DestinoNombre", "Importe",
                                   "ImporteIVA", "Anuncio", "AnuncioFecha", "AnuncioHora", "AnuncioTiempo", "AnuncioTipo",
                                   "CodigoPaisOrigen", "CodigoPaisDestino", "CodigoICAO", "Boleto"};
        QCOMPARE(pases[0].Nombres(), orden);
        auto* g = l->grdPasajeros;
        // Pass i has to belong to ticked row i: the passes follow the order of the grid.
        for (int i = 0; i < 2; ++i) {
            const PasajeroBoardingPass& p = pases[i];
            const int f = filas[i];
            QCOMPARE(p.Texto("Boleto"), g->GetText(Lista::cBoleto, f));
            QCOMPARE(p.Texto("Empresa"), QStringLiteral("ZOL"));
            QCOMPARE(p.Texto("PaisDestinoOrigen"), QStringLiteral("Argentina"));
            QCOMPARE(p.Texto("CodigoPaisDestinoOrigen"), QStringLiteral("AR"));
            QCOMPARE(p.Texto("CodigoPaisOrigen"), QStringLiteral("ARG"));
            QVERIFY(p.Valor("Importe").toDouble() > 0);
            // Written in the format of the date label, so the time on the pass and the one on
            // screen can be compared as text.
            QCOMPARE(p.Valor("OrigenHorario").toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")), l->lblFecha->text());
            const QStringList mrz = p.Texto("CodigoICAO").split(u'\r');
            QCOMPARE(mrz.size(), 3);
            // The document number goes in with an N added at the end, cut or filled to nine
            // characters: 1234567N becomes 1234567N<.
            QCOMPARE(mrz[0].mid(5, 9), FuncionesVarias::ArmarNumeroDocumentoMRZ(g->GetText(Lista::cNroDoc, f) + u'N'));
            // The same position the MRZ tests use for the nationality. Two characters are
            // compared, because the third place is a filler for a two-letter code.
            QCOMPARE(mrz[1].mid(15, 2), p.Texto("CodigoPaisIntNacionalidad"));
            // The two fillers directly after the surname show that it was separated from the first
            // name and not taken with the comma.
            QVERIFY(mrz[2].startsWith(FuncionesVarias::ConvertirTextoMRZ(p.Texto("Apellido")) + QStringLiteral("<<")));
        }
        // Looking for the second passenger shows that the file continues after the first pass.
        QVERIFY(Pruebas::TextoDePdf(DatosAgencia::ArchivoSalida).contains(pases[1].Texto("ApellidoNombre")));
    }

    void boardingPassIncompleto()
    {
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        const QList<int> filas = MarcarCompletos(*l, 1);
        QCOMPARE(filas.size(), 1);
        // Without a nationality there is no international code to look up. One message must
        // appear, with no pass kept and no file written.
        l->grdPasajeros->SetText(Lista::cNacionalidad, filas[0], QString());
        l->EmitirBoardingPass();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No se encontrol el codigo de Pais Internacional")});
        QVERIFY(l->Agencia.Boletos().isEmpty());
        QVERIFY(!QFile::exists(DatosAgencia::ArchivoSalida));
        // No row ticked: nothing to print, said once.
        l->grdPasajeros->SetText(Lista::cImprime, filas[0], QStringLiteral("0"));
        // Forgets the message about the country, so the next comparison sees only what the second
        // attempt says.
        Pruebas::LimpiarGanchos();
        l->EmitirBoardingPass();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No ha seleccionado ningún boleto para imprimir ")});
    }

    // A birth date the lines cannot carry is refused before any pass is built.
    void boardingPassConFechaIlegible_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::newRow("día que no existe") << "31/02/1990";
        // The figures would make a date if they had separators, but the format asks for dd/mm/aaaa
        // and they are not reinterpreted.
        QTest::newRow("cifras sin barras") << "18121990";
    }
    void boardingPassConFechaIlegible()
    {
        QFETCH(QString, fecha);
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        const QList<int> filas = MarcarCompletos(*l, 1);
        QCOMPARE(filas.size(), 1);
        l->grdPasajeros->SetText(Lista::cNacimiento, filas[0], fecha);
        l->EmitirBoardingPass();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"La fecha de nacimiento debe ser una fecha válida (dd/mm/aaaa) para todos los boletos seleccionados"});
        // The check runs over the ticked rows before the first pass is built, so a refusal leaves
        // nothing half done.
        QVERIFY(l->Agencia.Boletos().isEmpty());
        QVERIFY(!QFile::exists(DatosAgencia::ArchivoSalida));
    }

    void tarjetaPorRutina_data()
    {
        // The routine travels as an int, so the enum need not be registered with Qt for use in a
        // data table; the test converts it back.
        QTest::addColumn<int>("rutina");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<bool>("mayusculas");
        QTest::addColumn<QString>("origenDestino");
        QTest::addColumn<bool>("transportista");
        QTest::addColumn<bool>("interno");
        using R = Lista::RutinaTarjeta;
        QTest::newRow("Argentina y Brasil 1") << int(R::Simple) << "1" << false << "" << false << false;
        QTest::newRow("Brasil 2") << int(R::Brasil2) << "2" << true << "ARGENTINA" << true << false;
        // Models 3 and 4 share one routine and differ in the route: model 3 prints both countries,
        // model 4 only the origin.
        QTest::newRow("Brasil 3") << int(R::Brasil34) << "3" << true << "ARGENTINA - CHILE" << true << true;
        QTest::newRow("Brasil 4") << int(R::Brasil34) << "4" << true << "ARGENTINA" << true << true;
        QTest::newRow("Uruguay") << int(R::Uruguay) << "1" << false << "Argentina" << false << false;
    }
    void tarjetaPorRutina()
    {
        QFETCH(int, rutina);
        QFETCH(QString, modelo);
        QFETCH(bool, mayusculas);
        QFETCH(QString, origenDestino);
        QFETCH(bool, transportista);
        QFETCH(bool, interno);
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        // value(0) gives 0 when no row was ticked, so the check below fails in an orderly way
        // instead of reading outside the list.
        const int f = MarcarCompletos(*l, 1).value(0);
        QVERIFY(f > 0);
        // Must be set before the card is built, since the routine shared by models 3 and 4 decides
        // by it.
        l->Tarjetas->TarjetaESModelo = modelo;
        const auto r = l->ArmarTarjeta(Lista::RutinaTarjeta(rutina), f);
        const QString nombre = l->grdPasajeros->GetText(Lista::cNombre, f);
        QCOMPARE(r.ApellidoNombre, mayusculas ? nombre.toUpper() : nombre);
        QCOMPARE(r.Nacionalidad, mayusculas ? l->grdPasajeros->GetText(Lista::cNacionalidad, f).toUpper()
                                            : l->grdPasajeros->GetText(Lista::cNacionalidad, f));
        // The residence keeps its spelling in every routine, including those that put name and
        // nationality in capitals.
        QCOMPARE(r.PaisResidencia, l->grdPasajeros->GetText(Lista::cPaisResidencia, f));
        QCOMPARE(r.PaisDestinoOrigen, origenDestino);
        QCOMPARE(r.Empresa, transportista ? l->EmpresaTransportista : QStringLiteral("ZOL"));
        QCOMPARE(r.NumeroInterno.isEmpty(), !interno);
        // Only the simple routine leaves out the two-letter code of the nationality.
        QCOMPARE(r.CodigoPaisIntNacionalidad.isEmpty(), rutina == int(Lista::RutinaTarjeta::Simple));
        // The Uruguay card alone carries the two-letter code of the other country; elsewhere the
        // field stays empty.
        QCOMPARE(r.CodigoPaisDestinoOrigen, rutina == int(Lista::RutinaTarjeta::Uruguay) ? QStringLiteral("AR") : QString());
        QCOMPARE(r.Servicio, l->TarjIntIdentificacion);
    }

    // A ticket of neither head country stops the first country's cards and is
    // unticked; the second country prints the others.
    void tarjetasConUnBoletoQueNoCorresponde()
    {
        ClientePasajeros c;
        auto l = Abrir(ServicioConDatos(c));
        const QList<int> filas = MarcarCompletos(*l, 3);
        QCOMPARE(filas.size(), 3);
        // The trip runs from ARG to CHI, and this ticket is changed to neither of them. The small
        // letters show that the comparison does not depend on case.
        FuncionesVarias::GrillaDatoAsignar(l->grdPasajeros, QStringLiteral("CodPaisOrigen"), filas[1], QStringLiteral("bra"));
        FuncionesVarias::GrillaDatoAsignar(l->grdPasajeros, QStringLiteral("CodPaisDestino"), filas[1], QStringLiteral("PAR"));
        ElegirTarjetas(QStringLiteral("AR Argentina"), QStringLiteral("UY Uruguay"));
        l->ImprimirTarjetasES();
        const QString boleto = l->grdPasajeros->GetText(Lista::cBoleto, filas[1]).trimmed();
        // Three rows on two cards make the six announced. The announcement comes before the rows
        // are examined, so it still counts the ticket that is turned down next.
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("Se imprimiran 6 tarjetas de E/S\r\n3 a AR(Modelo 1)\r\n3 a UY(Modelo 1)"),
                              QStringLiteral("Para el boleto ") + boleto + QStringLiteral(" no corresponde imprimir Tarjeta de Entrada / Salida")}));
        // Unticking the row is what lets the second country go on without meeting the same ticket
        // again.
        QCOMPARE(l->grdPasajeros->GetText(Lista::cImprime, filas[1]), QStringLiteral("0"));
        // Two cards remain, and the first is already one for UY. The first country printed
        // nothing, not even for the ticket before the one refused.
        QCOMPARE(l->Tarjetas->Impresas().size(), 2);
        QVERIFY(l->Tarjetas->Impresas()[0].startsWith(QStringLiteral("2|UY|1|")));
        QVERIFY(QFile::exists(TarjetaMigratoria::ArchivoSalida));
    }

    void configuracionDeImpresoras_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<bool>("error");
        // Quotes and the case of the country names make no difference. The first line is a
        // heading, so its content varies between the rows.
        QTest::newRow("mayúsculas y minúsculas") << QByteArray("\"v1\"\r\n\"ar argentina\",1,\"HP1\"\r\n\"Br Brasil\",1,\"HP2\"\r\n\"UY URUGUAY\",0,\"HP3\"\r\n")
                                                 << true << false;
        // The same three countries in another order are not valid: each line is expected at its
        // place.
        QTest::newRow("otro orden") << QByteArray("x\r\nBR BRASIL,1,HP2\r\nAR ARGENTINA,1,HP1\r\nUY URUGUAY,0,HP3\r\n") << false << false;
        QTest::newRow("sin impresora") << QByteArray("x\r\nAR ARGENTINA,1,\r\nBR BRASIL,1,HP2\r\nUY URUGUAY,0,HP3\r\n") << false << false;
        QTest::newRow("dos países") << QByteArray("x\r\nAR ARGENTINA,1,HP1\r\nBR BRASIL,1,HP2\r\n") << false << false;
        // A fourth country is the one case that also raises the error flag; the other faulty files
        // are merely not valid.
        QTest::newRow("cuatro países") << QByteArray("x\r\nAR ARGENTINA,1,HP1\r\nBR BRASIL,1,HP2\r\nUY URUGUAY,0,HP3\r\nCL CHILE,0,HP4\r\n")
                                       << false << true;
    }
    void configuracionDeImpresoras()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, valida);
        QFETCH(bool, error);
        const QString ruta = m_salida.filePath(QStringLiteral("ImpresorasTES.Zolm"));
        Pruebas::EscribirArchivo(ruta, contenido);
        bool fallo = false;
        // The check is static and needs no window. The result and the flag are separate answers,
        // so a false result alone does not say which case it was.
        QCOMPARE(Lista::ConfiguracionImpresorasValida(ruta, &fallo), valida);
        QCOMPARE(fallo, error);
    }
};
ZOLM_PRUEBA(PruebaImpresionesInternacionales)

class PruebaEncabezadoInternacional : public QObject {
    Q_OBJECT

    static std::unique_ptr<frmServiciosPasajeroIntCab> Abrir(const ServicioInt& s, int host = 2, bool permiso = true)
    {
        // Mirrors the Abrir of the list, with the permission as a parameter because permisoYHost
        // needs a window without it. All values go in before Cargar.
        auto h = std::make_unique<frmServiciosPasajeroIntCab>();
        h->Empresa = QStringLiteral("ZOL");
        h->Servicio = s.servicio;
        h->Fecha = s.fecha;
        h->AplicacionExistente = host;
        h->PermisoPasajeroInt = permiso;
        h->Cargar();
        return h;
    }

    // Clears a crew member's name, document, birth date and sex.
    static void VaciarTripulante(frmServiciosPasajeroIntCab& h, int m)
    {
        // Slots 0 to 2 are the drivers and slot 3 the auxiliary. Nationality and residence are
        // left as they are, and HayDatosTripulacion must still report an empty crew afterwards.
        h.fpNombre[m]->clear();
        h.cmbTipoDoc[m]->setEditText(QString());
        h.fpDoc[m]->clear();
        h.fpNacimiento[m]->SetValue(QString());
        // Index -1 means nothing chosen, the same state the window gives an empty slot when it
        // loads.
        h.cmbSexo[m]->setCurrentIndex(-1);
    }

private slots:
    // Loads the stored crew, fills in the auxiliary and two text fields, accepts with the button
    // and reads the row back. Slots that were not touched must survive the save.
    void cargaYGrabaLos42Valores()
    {
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        auto h = Abrir(s);
        QCOMPARE(h->fpNombre[0]->text(), QStringLiteral("RÍOS, MARTÍN"));
        QCOMPARE(h->fpNacimiento[0]->text().trimmed(), QStringLiteral("14/03/1975"));
        // Slot 2 has no third driver. Its date has to be truly empty, which the final comparison
        // sees again as nothing between two bars.
        QVERIFY(h->fpNacimiento[2]->Vacio());
        QCOMPARE(h->cmbSexo[0]->currentText(), QStringLiteral("M Masculino"));
        QCOMPARE(h->cmbSexo[2]->currentIndex(), -1);
        // Two letters here, while the list window keeps ARG in a member of the same name. The
        // codes of the two windows are not interchangeable.
        QCOMPARE(h->CodigoPaisCabeceraOrigen, QStringLiteral("AR"));
        QCOMPARE(h->PaisCabeceraOrigen, QStringLiteral("Argentina"));
        QVERIFY(h->cmbNacionalidad[3]->findText(QStringLiteral("CL Chile")) >= 0);
        h->fpPor->setText(QStringLiteral("Paso Pehuenche"));
        h->txtConsignadoA->setText(QStringLiteral("Agencia O'Higgins"));
        h->fpNombre[3]->setText(QStringLiteral("VERA, JULIA"));
        // Only the code is typed. The save must complete it from the list, so CI is stored as "CI
        // Cédula de Identidad" and F as "F Femenino".
        h->cmbTipoDoc[3]->setEditText(QStringLiteral("CI"));
        h->fpDoc[3]->setText(QStringLiteral("17222333"));
        h->fpNacimiento[3]->SetValue(QStringLiteral("05/05/1985"));
        h->cmbSexo[3]->setEditText(QStringLiteral("F"));
        h->cmbNacionalidad[3]->setEditText(QStringLiteral("CL"));
        h->cmbPaisResidencia[3]->setEditText(QStringLiteral("AR"));
        // Shown before accepting, because a window that was never on screen would pass the check
        // for having closed.
        h->show();
        h->cmdAceptar->click();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QVERIFY(!h->isVisible());
        // The auxiliary has columns of his own ending in Aux, and his birth date is stored as
        // day-first text. The last value shows that the first driver was not lost.
        QCOMPARE(c.Valor(QStringLiteral("SELECT Por || '|' || ConsignadoA || '|' || Auxiliar || '|' || TipoDocAux || '|' || DocumentoAux || '|' || "
                                        "FechaNacAux || '|' || SexoAux || '|' || NacionalidadAux || '|' || PaisResidenciaAux || '|' || FechaNacC3 || '|' || "
                                        "Conductor1 FROM ServiciosPasajerosIntCabecera WHERE ServicioId = ")
                         + s.id),
                 QStringLiteral("Paso Pehuenche|Agencia O'Higgins|VERA, JULIA|CI Cédula de Identidad|17222333|05/05/1985|F Femenino|CL Chile|"
                                "AR Argentina||RÍOS, MARTÍN"));
    }

    // A header the server refuses: its message alone, the window open with what the user typed, the stored header as it was.
    void grabacionRechazadaDejaLaVentana_data()
    {
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazada") << "rechazo" << "El servicio está cerrado";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        // The trip is found by service and date, so a departure changed meanwhile means that no
        // trip matches what the window sends.
        QTest::newRow("otro usuario cambió la salida") << "salida" << "No existe el servicio";
    }
    void grabacionRechazadaDejaLaVentana()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        auto h = Abrir(s);
        QVERIFY(Usuario::Mostrar(h.get()));
        QVERIFY(Usuario::EscribirSobre(h->fpPor, QStringLiteral("Paso Pehuenche")));
        QVERIFY(Usuario::EscribirSobre(h->txtConsignadoA, QStringLiteral("Agencia Andina")));
        // max() over no rows is NULL, so a trip without a header reads as '-'. Including
        // Modificacion makes the comparison notice a header that was rewritten with the same
        // texts.
        const QString cabecera = QStringLiteral("SELECT coalesce(max(Por || '|' || ConsignadoA || '|' || Modificacion), '-') FROM "
                                                "ServiciosPasajerosIntCabecera WHERE ServicioId = ") + s.id;
        const QString antes = c.Valor(cabecera);
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> otro;
        if (causa == QLatin1String("rechazo"))
            rechazo.emplace(QStringLiteral("Servicios_PasajerosInt_Cabecera_Alta5"), mensaje);
        else if (causa == QLatin1String("error"))
            rechazo.emplace(QStringLiteral("Servicios_PasajerosInt_Cabecera_Alta5"), mensaje, RechazoServidor::Forma::Error);
        else
            otro.emplace(QStringLiteral("Servicios_PasajerosInt_Cabecera_Alta5"), [&] {
                // Moves the departure away from the date this window was opened with and still
                // sends.
                Sql(c, QStringLiteral("UPDATE Servicios SET Fecha = datetime(Fecha, '+1 hour') WHERE ServicioId = ") + s.id);
            });
        QVERIFY(Usuario::Pulsar(h->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(h->isVisible());
        QCOMPARE(h->fpPor->text(), QStringLiteral("Paso Pehuenche"));
        QCOMPARE(h->txtConsignadoA->text(), QStringLiteral("Agencia Andina"));
        QCOMPARE(c.Valor(cabecera), antes);
    }

    // Opens the window once without permission for host 1 and once with it for host 2, and then
    // looks up a bus by its chassis number.
    void permisoYHost()
    {
        ClientePasajeros c;
        const ServicioInt s = ServicioConDatos(c);
        auto uno = Abrir(s, 1, false);
        QVERIFY(uno->cmdImprimirVisas->isHidden());
        QVERIFY(uno->panFondo->isHidden());
        // Without permission the header can be read but not changed or accepted. Cancel stays
        // enabled, so the user can still leave.
        QVERIFY(!uno->fpDominio->isEnabled());
        QVERIFY(!uno->cmdTraficoAceptar->isEnabled());
        QVERIFY(uno->cmdTraficoCancelar->isEnabled());
        auto dos = Abrir(s, 2, true);
        QVERIFY(!dos->cmdImprimirVisas->isHidden());
        QVERIFY(dos->fraBotones->isHidden());
        // The chassis number brings the bus.
        const QString chasis = c.Valor(QStringLiteral("SELECT Chasis FROM Internos WHERE Empresa = 'ZOL' ORDER BY Interno LIMIT 1"));
        // The plate is cleared so that the chassis number is the only clue to the bus.
        dos->fpDominio->clear();
        dos->fpChasisNro->setText(chasis);
        dos->CargarDatosChasis();
        QCOMPARE(dos->fpInterno->text(), c.Valor(QStringLiteral("SELECT Interno FROM Internos WHERE Chasis = '") + chasis + u'\''));
        // An unknown chassis must not wipe the bus already shown, so the internal number from the
        // previous lookup remains.
        dos->fpChasisNro->setText(QStringLiteral("NO-EXISTE"));
        dos->CargarDatosChasis();
        QVERIFY(!dos->fpInterno->text().isEmpty());
    }

    void tripulacion_data()
    {
        QTest::addColumn<QStringList>("miembros");  // per slot: "" empty, "C" complete, "S" only the sex
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<int>("impresas");
        QTest::newRow("un conductor") << QStringList{"C", "", "", ""} << QStringList{"Se imprimiran 1 tarjetas de E/S\r\nA AR(Modelo 1)"} << 1;
        QTest::newRow("conductor y auxiliar") << QStringList{"C", "", "", "C"} << QStringList{"Se imprimiran 2 tarjetas de E/S\r\nA AR(Modelo 1)"}
                                              << 2;
        // Slot 1 is the second driver, hence "Conductor 2". One member begun and not finished
        // stops everything, including the cards of the two who are complete.
        QTest::newRow("un incompleto detiene")
            << QStringList{"C", "S", "", "C"} << QStringList{"Ingrese Nombre del Conductor 2"} << 0;
        // With an empty crew there is no message and no options window to answer; nothing is
        // printed.
        QTest::newRow("nadie") << QStringList{"", "", "", ""} << QStringList{} << 0;
    }
    void tripulacion()
    {
        QFETCH(QStringList, miembros);
        QFETCH(QStringList, mensajes);
        QFETCH(int, impresas);
        ClientePasajeros c;
        QTemporaryDir salida;
        TarjetaMigratoria::ArchivoSalida = salida.filePath(QStringLiteral("tarjetas.pdf"));
        TarjetaMigratoria::AbrirAlTerminar = false;
        auto h = Abrir(ServicioConDatos(c));
        for (int m = 0; m < 4; ++m) {
            // Each slot is emptied first, so the demo's own crew can neither add cards nor cause
            // messages.
            VaciarTripulante(*h, m);
            if (miembros[m] == "C") {
                h->fpNombre[m]->setText(QStringLiteral("TRIPULANTE %1").arg(m + 1));
                h->cmbTipoDoc[m]->setEditText(QStringLiteral("DNI Documento Nacional de Identidad"));
                h->fpDoc[m]->setText(QStringLiteral("2000000%1").arg(m));
                h->fpNacimiento[m]->SetValue(QStringLiteral("01/01/1980"));
            }
            // Both "C" and "S" choose a sex. For "S" it is the only thing entered, which is enough
            // for the slot to count as begun.
            if (!miembros[m].isEmpty())
                h->cmbSexo[m]->setCurrentIndex(0);
        }
        // Any entry that is not empty makes the joined text non-empty, so even the lone sex of an
        // "S" slot has to be noticed.
        QCOMPARE(h->HayDatosTripulacion(), miembros.join(QString()) != QString());
        ElegirTarjetas(QStringLiteral("AR Argentina"));
        h->ImprimirTarjetasES();
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        const QString texto = Pruebas::TextoDePdf(TarjetaMigratoria::ArchivoSalida);
        // Each card carries the name once, so counting the word gives the number of cards; without
        // a card the text holds none.
        QCOMPARE(texto.count(QStringLiteral("TRIPULANTE")), impresas);
        TarjetaMigratoria::ArchivoSalida.clear();
        TarjetaMigratoria::AbrirAlTerminar = true;
    }

    void auxiliarSoloConNacionalidad()
    {
        ClientePasajeros c;
        auto h = Abrir(ServicioConDatos(c));
        for (int m = 0; m < 4; ++m)
            VaciarTripulante(*h, m);
        QVERIFY(!h->HayDatosTripulacion());
        // Choosing a nationality is enough for HayDatosTripulacion to see data.
        h->cmbNacionalidad[3]->setCurrentIndex(0);
        QVERIFY(h->HayDatosTripulacion());
        // The auxiliary's own check is more lenient: a nationality without name, document, date or
        // sex is no started entry, so it gives 0 and shows no message.
        QCOMPARE(h->ValidarAuxiliar(), 0);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaEncabezadoInternacional)

#include "tst_PasajerosInternacionales.moc"
