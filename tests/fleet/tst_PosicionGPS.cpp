// A bus's last GPS position, from the company's bus-position service on the
// loopback address: what the window shows, the heading as a compass point,
// the service's refusals, and the web map's address, opened in the browser,
// with the window that closes itself.
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include "../planning/Capturas.h"
#include "Flota.h"
#include "Pruebas.h"
#include "ServidorHttpPrueba.h"
#include "app/ClsAplicacion.h"
#include "app/ConfiguracionInstalacion.h"
#include "app/Encrypt.h"
#include "fleet/frmGPSGoogleMaps.h"
#include "fleet/frmServiciosUnidadGPS.h"

namespace {

// SesionGps uses this one value both to encrypt what it stores in the ConfiguracionGPS row and as
// an argument of SOAPGPSInitialize, so the two uses must stay equal.
const QString kClaveGps = QStringLiteral("ClaveDelServicioWeb");

// The addresses the program hands to the browser.
class Navegador : public QObject {
    Q_OBJECT
public:
    Navegador()
    {
        // Qt finds the slot by its name at run time, so renaming Abrir still compiles but stops
        // the capture. While the handlers are set, QDesktopServices::openUrl calls Abrir for these
        // two schemes instead of starting a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Abrir");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Abrir");
    }
    ~Navegador() override
    {
        // URL handlers belong to the whole process, not to the test, so they are taken away
        // together with the object that receives the calls.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    QList<QUrl> Abiertas;
public Q_SLOTS:
    void Abrir(const QUrl& url) { Abiertas << url; }
};

// The installation settings in a folder of the test's own.
struct Instalacion {
    QTemporaryDir carpeta;
    explicit Instalacion(const QString& servidorMapas)
    {
        // Starts from the demo settings and changes the map server alone, so a row's result
        // depends on that one value.
        ConfiguracionInstalacion c = ConfiguracionInstalacion::Demo();
        c.ServidorMapas = servidorMapas;
        const QString ruta = carpeta.filePath(QStringLiteral("Instalacion.ini"));
        ConfiguracionInstalacion::FijarRuta(ruta);
        QVERIFY(c.Guardar(ruta));
    }
    // FijarRuta is static and its path would outlive the test. This body runs before the members
    // are destroyed, so the path is withdrawn before QTemporaryDir deletes the folder.
    ~Instalacion() { ConfiguracionInstalacion::FijarRuta(QString()); }
};

// The demo supervisor with the GPS service of ZOL on the loopback address.
struct SesionGps {
    Flota::Cliente c;
    Pruebas::ServidorHttpPrueba web;
    // With configurar false no ConfiguracionGPS row is inserted, which is how a test gets an
    // installation without GPS services.
    SesionGps(bool configurar = true)
    {
        if (configurar) {
            // The description is served at the address stored in the row below, and it directs the
            // calls themselves to /zol.asmx on the same local server.
            web.Pagina("/zol.asmx?WSDL", Pruebas::WsdlPrueba(web.Url("/zol.asmx")));
            // Both values go through a single arg call, which replaces in one pass, so a percent
            // sign inside the address or the encrypted text is not taken for a placeholder.
            c.Sql(QString("INSERT INTO ConfiguracionGPS VALUES (1, 'ZOL', 'guid-zol', 'A', '%1', 'ServicioPrueba', "
                          "'ServicioPruebaSoap', 'UTF-8', '%2')")
                      .arg(web.Url("/zol.asmx?WSDL").toString(), Encrypt::Encriptar(kClaveGps, "clave-ZOL")));
        }
        QString ep;
        // Runs after the insert, so that the row is already there to be read. It must succeed
        // without the row too: having no GPS service is not an initialisation error.
        QVERIFY(c.app.SOAPGPSInitialize("", "", 0, kClaveGps, "RET001", "", "", ep));
        c.app.TiempoLimiteSOAP = 2000;
    }
    // Prepares the service's answer as a data set with one row, taking the columns from the pairs
    // in their order. Two pairs, ErrorNro 5 and ErrorTexto, give a table of two columns and one
    // row. Call it before ConsultarGPS, which needs the answer.
    void Posicion(const QList<QPair<QString, QString>>& valores)
    {
        Pruebas::TablaDataSetPrueba t;
        t.nombre = "Table";
        QList<QPair<QString, QString>> fila;
        for (const auto& [columna, valor] : valores) {
            t.columnas << qMakePair(columna,
                                    columna == "ErrorNro" ? QStringLiteral("xs:int") : QStringLiteral("xs:string"));
            fila << qMakePair(columna, valor);
        }
        t.filas = {fila};
        // IsOk is true even when ErrorNro carries an error, so a refusal tested with this answer
        // comes from the error number and not from a failed call.
        const Pruebas::TablaDataSetPrueba resultado{"Result", {{"IsOk", "xs:string"}}, {{{"IsOk", "true"}}}};
        web.Responder(Pruebas::SobreRespuestaPrueba(Pruebas::DataSetPrueba({t, resultado})));
    }
};

// The coordinates carry a decimal comma and the error number is 0, the answer of a located bus.
// Only the heading varies between tests.
QList<QPair<QString, QString>> PosicionCompleta(const QString& sentido)
{
    return {{"ErrorNro", "0"},
            {"ErrorTexto", ""},
            {"Fecha", "19/12/2026 14:35:59"},
            {"Latitud", "-34,603722"},
            {"Longitud", "-58,381592"},
            {"Calle", "Av. 9 de Julio 1200"},
            {"Localidad", "Retiro"},
            {"Partido", "Ciudad de Buenos Aires"},
            {"Provincia", "Buenos Aires"},
            {"Velocidad", "80"},
            {"Sentido", sentido}};
}

} // namespace

class PruebaPosicionGPS : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sixteen points of 22.5 degrees each, centred on their heading, put the limits at 11.25,
    // 56.25, 78.75 and 348.75. The pairs 11 and 12, 56 and 57, 78 and 79, 348 and 349 stand on
    // both sides of them.
    void elSentidoEsUnPuntoDeLaBrujula_data()
    {
        QTest::addColumn<QString>("sentido");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << "0"
                           << "Norte";
        QTest::newRow("11") << "11"
                            << "Norte";
        QTest::newRow("12") << "12"
                            << "Nor NorEste";
        QTest::newRow("56") << "56"
                            << "NorEste";
        QTest::newRow("57") << "57"
                            << "EsteNorEste";
        QTest::newRow("78") << "78"
                            << "EsteNorEste";
        QTest::newRow("79") << "79"
                            << "Este";
        QTest::newRow("124") << "124"
                             << "SudEste";
        QTest::newRow("180") << "180"
                             << "Sur";
        QTest::newRow("270") << "270"
                             << "Oeste";
        QTest::newRow("348") << "348"
                             << "Nor NorOeste";
        QTest::newRow("349") << "349"
                             << "Norte";
        // Headings above 360 are not wrapped round: 400 less 360 would be 40, a north-east
        // heading, yet the expected text is north.
        QTest::newRow("400") << "400"
                             << "Norte";
        QTest::newRow("-1") << "-1"
                            << "";
        // Rounded to the even neighbour: 22.5 is 22, 23.5 is 24.
        QTest::newRow("22.5") << "22.5"
                              << "Nor NorEste";
        QTest::newRow("23.5") << "23.5"
                              << "Nor NorEste";
        // The comma counts as a decimal sign. 11.5 rounds to 12, past the 11.25 limit, whereas
        // dropping the fraction would leave 11 and give north.
        QTest::newRow("11.5 con coma") << "11,5"
                                       << "Nor NorEste";
        QTest::newRow("10.5") << "10.5"
                              << "Norte";
        QTest::newRow("no es un número") << "N/D"
                                         << "";
        // 40000 is above 32767, the largest signed 16-bit value, and gives an empty text, unlike
        // 400, which is still answered with north.
        QTest::newRow("fuera de 16 bits") << "40000"
                                          << "";
    }
    void elSentidoEsUnPuntoDeLaBrujula()
    {
        QFETCH(QString, sentido);
        QFETCH(QString, texto);
        QCOMPARE(frmServiciosUnidadGPS::DescripcionDeSentido(sentido), texto);
    }

    void laPosicionSeMuestraConSuVelocidadYSentido()
    {
        SesionGps s;
        s.Posicion(PosicionCompleta("79"));
        QStringList vistos;
        // The script has to be in place before ConsultarGPS opens the window. It reads the labels
        // while the window is up, and vistos carries them out to the comparison.
        Plataforma::GanchoModal::Guionar("frmServiciosUnidadGPS", [&](QWidget* v) {
            auto* w = static_cast<frmServiciosUnidadGPS*>(v);
            // The order of this list is the order of the expected texts below, so a label added
            // here needs its text at the same position there.
            for (QLabel* l : {w->txtEmpresa, w->txtInterno, w->txtChasis, w->txtFecha, w->txtCalle, w->txtLocalidad,
                              w->txtPartido, w->txtProvincia, w->txtVelocidad, w->txtSentido})
                vistos << l->text();
            Capturas::Guardar(w, "posicion-gps");
        });
        frmServiciosUnidadGPS gps;
        gps.ConsultarGPS("ZOL", "1012", "9BZM0043204");
        QCOMPARE(vistos, QStringList({"ZOL", "1012", "9BZM0043204", "19/12/2026 14:35:59", "Av. 9 de Julio 1200",
                                      "Retiro", "Ciudad de Buenos Aires", "Buenos Aires", "80 Km/h", "Este"}));
        QCOMPARE(gps.windowTitle(), QString("Consulta al Sistema de Posicionamiento Global "));
        // The window keeps the latitude as the service wrote it, comma included. Turning it into a
        // number is left to the map window.
        QCOMPARE(gps.Latitud(), QString("-34,603722"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void sinPosicionLaVentanaNoSeMuestra_data()
    {
        QTest::addColumn<bool>("configurada");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("mensaje");
        // The message joins both fields of the answer: ErrorNro 5 and its ErrorTexto become
        // "Error: 5 - Unidad sin equipo GPS".
        QTest::newRow("error del servicio") << true << "ZOL"
                                            << "5"
                                            << "Error: 5 - Unidad sin equipo GPS";
        QTest::newRow("empresa sin servicio") << true << "RPA"
                                              << ""
                                              << "La empresa de la unidad no esta habilitada para consultas.";
        QTest::newRow("sin servicios de GPS") << false << "ZOL"
                                              << ""
                                              << "La empresa de la unidad no esta habilitada para consultas.";
    }
    void sinPosicionLaVentanaNoSeMuestra()
    {
        QFETCH(bool, configurada);
        QFETCH(QString, empresa);
        QFETCH(QString, error);
        QFETCH(QString, mensaje);
        SesionGps s(configurada);
        // The rows without an error number expect a refusal for the company itself, so no answer
        // is prepared for them.
        if (!error.isEmpty())
            s.Posicion({{"ErrorNro", error}, {"ErrorTexto", "Unidad sin equipo GPS"}});
        frmServiciosUnidadGPS gps;
        gps.ConsultarGPS(empresa, "1012", "9BZM0043204");
        // Comparing the whole list demands exactly one message, and the next check that no modal
        // window was opened besides it.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    // The position travels as parsed numbers, written by the URL encoder;
    // the host and its scheme come from the installation's settings.
    void elMapaSeAbreEnElNavegador_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("latitud");
        QTest::addColumn<QString>("longitud");
        QTest::addColumn<QString>("direccion");
        // The %20 is the encoded space, but arg reads it as placeholder number 20. The
        // two-argument arg fills only the two lowest numbers, 1 and 2, so it stays in the text.
        // Chained single calls with more values could replace it.
        const QString consulta = "/maps?f=q&hl=en&q=%1,%20%2&spn=0.006478,0.013497&t=k&om=1&iwloc=addr";
        QTest::newRow("coma decimal, servidor sin esquema") << "maps.example.com"
                                                            << "-1,5"
                                                            << "-2,5"
                                                            << "http://maps.example.com" + consulta.arg("-1.5", "-2.5");
        QTest::newRow("https configurado") << "https://maps.google.com"
                                           << "-34.603722"
                                           << "-58.381592"
                                           << "https://maps.google.com" + consulta.arg("-34.603722", "-58.381592");
        QTest::newRow("del servidor solo cuentan esquema, anfitrión y puerto")
            << "https://mapas.example.com:8443/otra/ruta?x=1#y"
            << "10"
            << "20"
            << "https://mapas.example.com:8443" + consulta.arg("10", "20");
        // Zero is a valid latitude and longitude, so the map opens at 0, 0 and is not treated as
        // lacking a position.
        QTest::newRow("sin servidor configurado") << ""
                                                  << "0"
                                                  << "0"
                                                  << "https://maps.google.com" + consulta.arg("0", "0");
        QTest::newRow("un esquema que no es web") << "file:///etc"
                                                  << "1"
                                                  << "2"
                                                  << "https://maps.google.com" + consulta.arg("1", "2");
        // The whole text must be a number. Taking the leading -34.6 would open a wrong place, and
        // pasting the text would add a t parameter to the address.
        QTest::newRow("latitud con texto agregado") << "https://maps.google.com"
                                                    << "-34.6&t=m"
                                                    << "-58.4"
                                                    << "";
        // Latitudes end at 90 degrees, so 95 is refused although it parses as a number.
        QTest::newRow("latitud fuera de rango") << "https://maps.google.com"
                                                << "95"
                                                << "-58.4"
                                                << "";
    }
    void elMapaSeAbreEnElNavegador()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, latitud);
        QFETCH(QString, longitud);
        QFETCH(QString, direccion);
        Flota::Cliente c;
        Instalacion instalacion(servidor);
        Navegador navegador;
        frmGPSGoogleMaps mapa;
        mapa.Latitud = latitud;
        mapa.Longitud = longitud;
        // Cargar succeeds in every row, including those with refused coordinates. There the
        // refusal shows as an empty Direccion and no address opened.
        QVERIFY(mapa.Cargar());
        QCOMPARE(mapa.windowTitle(), QString("Google Maps (Beta)"));
        if (QByteArray(QTest::currentDataTag()) == "https configurado")
            Capturas::Guardar(&mapa, "mapa-gps");
        QCOMPARE(mapa.Direccion().toString(QUrl::FullyEncoded), direccion);
        QCOMPARE(navegador.Abiertas.size(), direccion.isEmpty() ? 0 : 1);
        // The guard is needed because first() must not be called on an empty list.
        if (!direccion.isEmpty())
            QCOMPARE(navegador.Abiertas.first().toString(QUrl::FullyEncoded), direccion);
    }

    void elMapaSeCierraSoloA120Segundos()
    {
        SesionGps s;
        Instalacion instalacion("https://maps.google.com");
        Navegador navegador;
        s.Posicion(PosicionCompleta("0"));
        bool cerradoSolo = false;
        int intervalo = 0;
        Plataforma::GanchoModal::Guionar("frmServiciosUnidadGPS", [&](QWidget* v) {
            // The inner script is set from within the outer one, before the click that opens the
            // map over the position window.
            Plataforma::GanchoModal::Guionar("frmGPSGoogleMaps", [&](QWidget* m) {
                auto* mapa = static_cast<frmGPSGoogleMaps*>(m);
                // The interval is kept only if the timer is running and fires once. Otherwise it
                // stays 0 and the comparison with 120000 fails.
                intervalo = mapa->Timer1->isActive() && mapa->Timer1->isSingleShot() ? mapa->Timer1->interval() : 0;
                // Restarting with 5 milliseconds runs the real closing path without the two-minute
                // wait. It overwrites the interval, so that must be read first.
                mapa->Timer1->start(5);
                // Waits with the event loop running, which the timer needs in order to fire. If
                // the window stays open the script ends here, and cerradoSolo remains false for
                // the check after ConsultarGPS.
                QTRY_VERIFY(!mapa->isVisible());
                cerradoSolo = true;
            });
            static_cast<frmServiciosUnidadGPS*>(v)->Command1->click();
        });
        frmServiciosUnidadGPS gps;
        gps.ConsultarGPS("ZOL", "1012", "9BZM0043204");
        QVERIFY(cerradoSolo);
        QCOMPARE(intervalo, 120000);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Han pasado 120 segundos. Se cerrara la ventana."});
        QCOMPARE(navegador.Abiertas.size(), 1);
        // queryItemValue decodes %20 back to a space. The service's "-34,603722" has become
        // "-34.603722", so the comma left in the value only separates latitude from longitude.
        QCOMPARE(QUrlQuery(navegador.Abiertas.first()).queryItemValue("q"), QString("-34.603722, -58.381592"));
    }
};

ZOLM_PRUEBA(PruebaPosicionGPS)
#include "tst_PosicionGPS.moc"
