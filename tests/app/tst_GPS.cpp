// The bus-position web service against a service on the loopback address:
// the configuration per company, the enciphered request, the answer read into
// the buffer, and the failures the user is told about.
#include <QDomDocument>

#include "BaseDePrueba.h"
#include "OdbcGuion.h"
#include "Pruebas.h"
#include "ServidorHttpPrueba.h"
#include "app/ClsAplicacion.h"
#include "app/Desencrypt.h"
#include "app/Encrypt.h"

using Pruebas::ServidorHttpPrueba;
using Pruebas::TablaDataSetPrueba;

namespace {

// Configurar enciphers the company keys under this text and then hands the same text to
// SOAPGPSInitialize; if the two differed, the keys could not be read back.
const QString kClaveInstalacionGps = QStringLiteral("ClaveDelServicioWeb");
const QString kNoSePudoGps = QStringLiteral("No se pudo realizar la consulta (SOAP)");

// The text goes into the table as given, not as a bool, so a test can send "True" as well as
// "true" and see that the two are told apart.
TablaDataSetPrueba ResultadoGps(const QString& ok)
{
    return {"Result", {{"IsOk", "xs:string"}}, {{{"IsOk", ok}}}};
}

// Column names carry XML escapes for characters an element name cannot hold: _x0020_ is a space
// and _x00BA_ is º, so the buffer is expected to show "Nro Interno" and "Sentidoº". Sentido has no
// value in either row, yet its column must still appear because the schema declares it.
TablaDataSetPrueba PosicionGps()
{
    TablaDataSetPrueba t;
    t.nombre = "Table";
    t.columnas = {{"ErrorNro", "xs:int"},  {"ErrorTexto", "xs:string"}, {"Fecha", "xs:dateTime"},
                  {"Latitud", "xs:decimal"}, {"Calle", "xs:string"},     {"Nro_x0020_Interno", "xs:int"},
                  {"Sentido_x00BA_", "xs:string"}};
    // The seconds are 59 on purpose: the expected text is 14:35, so the time is cut to the minute
    // and not rounded to 14:36. The second row leaves out Latitud, Calle and ErrorTexto to test
    // missing cells.
    t.filas = {{{"ErrorNro", "0"}, {"ErrorTexto", ""}, {"Fecha", "2008-05-21T14:35:59-03:00"},
                {"Latitud", "-34.603722"}, {"Calle", "Av. 9 de Julio & Corrientes"}, {"Nro_x0020_Interno", "1012"}},
               {{"ErrorNro", "0"}, {"Fecha", "2008-05-21T14:40:00-03:00"}, {"Nro_x0020_Interno", "1012"}}};
    return t;
}

// Action and parameters of a request, deciphered under the company's key.
QStringList ArgumentosGps(const QByteArray& cuerpo, const QString& clave)
{
    QDomDocument sobre;
    sobre.setContent(cuerpo, true);
    // From the envelope this takes the first child, the body, and then its first child, the call.
    // No element names are given, so prefixes do not matter, but a header placed before the body
    // would be taken for it.
    const QDomElement llamada = sobre.documentElement().firstChildElement().firstChildElement();
    // The action must be the call's first child and the parameters its last. With the wrong
    // company's key the texts would not match, so the comparisons also check which key was used.
    return {Desencrypt::Desencriptar(clave, llamada.firstChildElement().text()),
            Desencrypt::Desencriptar(clave, llamada.lastChildElement().text())};
}

} // namespace

class PruebaGPS : public QObject {
    Q_OBJECT

    struct SesionGps {
        // The order of these members matters: app is built from servidor.Odbc(), so servidor has
        // to be declared first. Destruction runs backwards, and app goes before the two servers it
        // uses.
        ServidorPrueba servidor;
        ServidorHttpPrueba web;
        ClsAplicacion app{servidor.Odbc()};

        // One configuration row per company: its service at /<company>.asmx.
        void Configurar(const QList<QPair<QString, QString>>& empresas)
        {
            // The number becomes the row's first column, and ConfiguracionGPS() is expected to
            // list the companies in that order.
            int orden = 0;
            for (const auto& [empresa, codificacion] : empresas) {
                const QString ruta = "/" + empresa.toLower() + ".asmx";
                // The page is served at the address with ?WSDL, which is also what the
                // configuration row holds, while the WSDL itself names the plain address. Requests
                // are therefore expected at "/zol.asmx" for ZOL.
                web.Pagina((ruta + "?WSDL").toUtf8(), Pruebas::WsdlPrueba(web.Url(ruta)));
                // EjecutarSql gives back an empty text on success. The last five values go into
                // one arg call, which replaces %2 to %6 in a single pass, so a percent sign inside
                // the address or the enciphered key cannot be taken for a place marker.
                QCOMPARE(servidor.EjecutarSql(
                             QString("INSERT INTO ConfiguracionGPS VALUES (%1, '%2', 'guid-%3', 'A', '%4', "
                                     "'ServicioPrueba', 'ServicioPruebaSoap', '%5', '%6')")
                                 .arg(++orden)
                                 .arg(empresa, empresa.toLower(), web.Url(ruta + "?WSDL").toString(), codificacion,
                                      Encrypt::Encriptar(kClaveInstalacionGps, "clave-" + empresa))),
                         QString());
            }
            // Comes back with the deciphered key of the last company: for ZOL and RPA it is
            // "clave-RPA". With no companies its value is not checked.
            QString ep;
            QVERIFY(app.SOAPGPSInitialize("", "", 0, kClaveInstalacionGps, "AGE001", "", "", ep));
            // Bounds the wait in the "tiempo agotado" row, where the service never answers.
            app.TiempoLimiteSOAP = 500;
            if (!empresas.isEmpty())
                QCOMPARE(ep, "clave-" + empresas.last().first);
        }
    };

private Q_SLOTS:
    // The side connection reaches the session's data source and driver.
    void conexionLateralPorLaFuenteDeLaSesion()
    {
        Pruebas::OdbcGuion odbc;
        ClsAplicacion app(odbc);
        app.FuenteODBC = "ZOLM";
        app.AppName = "Zolm - Trafico";
        QString ep;
        QVERIFY(app.SOAPGPSInitialize("SRV01", "Gestion", 0, kClaveInstalacionGps, "AGE001", "trafico", "clave", ep));
        // The whole text is compared, so the order of its parts counts. DriverODBC is not set yet,
        // and no DRIVER part may appear.
        QCOMPARE(odbc.TextoConexion(), QString("SERVER=SRV01;DATABASE=Gestion;DSN=ZOLM;UID=trafico;PWD=clave;APP="));
        app.DriverODBC = "FreeTDS";
        // The same object is initialized again, so the driver set after the first call has to be
        // picked up; it goes in braces ahead of the DSN.
        QVERIFY(app.SOAPGPSInitialize("SRV01", "Gestion", 0, kClaveInstalacionGps, "AGE001", "trafico", "clave", ep));
        QVERIFY(odbc.TextoConexion().contains(";DRIVER={FreeTDS};DSN=ZOLM;"));
    }

    void sinConfiguracionNoSeConsultaNada()
    {
        SesionGps s;
        s.Configurar({});
        QVERIFY(!s.app.ModoGPS());
        // The result has three states: nullopt when no company is configured, false when the query
        // fails, and true when the buffer was loaded.
        QCOMPARE(s.app.ConsultarGPS("ZOL", "9BZM1"), std::nullopt);
        QVERIFY(s.web.Pedidos().isEmpty());
    }

    void cadaEmpresaTieneSuEntradaEnOrden()
    {
        SesionGps s;
        s.Configurar({{"ZOL", "UTF-8"}, {"RPA", "UTF-16"}});
        QVERIFY(s.app.ModoGPS());
        QCOMPARE(s.app.ConfiguracionGPS().size(), 2);
        QCOMPARE(s.app.ConfiguracionGPS()[0].Empresa, QString("ZOL"));
        QCOMPARE(s.app.ConfiguracionGPS()[0].ClaveEP, QString("clave-ZOL"));
        QCOMPARE(s.app.ConfiguracionGPS()[1].PreferredEncoding, QString("UTF-16"));
    }

    void laPosicionLlegaAlBuffer()
    {
        SesionGps s;
        s.Configurar({{"ZOL", "UTF-8"}});
        // The answer is set before the query that will receive it. Table comes ahead of Result,
        // and the second query below depends on that order.
        s.web.Responder(Pruebas::SobreRespuestaPrueba(Pruebas::DataSetPrueba({PosicionGps(), ResultadoGps("true")})));
        // The lower-case "zol" must find the row stored as "ZOL". The chassis holds XML special
        // characters to test their escaping.
        QCOMPARE(s.app.ConsultarGPS("zol", "9BZM<1&2>"), std::optional<bool>(true));

        QCOMPARE(s.web.Envios().size(), 1);
        // The request carries the company's guid from the configuration, not its code, and the
        // chassis 9BZM<1&2> travels as 9BZM&lt;1&amp;2&gt;.
        QCOMPARE(ArgumentosGps(s.web.Envios()[0].cuerpo, "clave-ZOL"),
                 QStringList({"GPS.ExecuteGPSQuery", "<Root><Params><CompanyGUI>guid-zol</CompanyGUI><Chassis>"
                                                     "9BZM&lt;1&amp;2&gt;</Chassis></Params></Root>"}));
        QCOMPARE(s.app.VectorNombres(),
                 QStringList({"ErrorNro", "ErrorTexto", "Fecha", "Latitud", "Calle", "Nro Interno", "Sentidoº"}));
        QCOMPARE(s.app.cantidad(), 2);
        QCOMPARE(s.app.Campo("Fecha"), QString("21/05/2008 14:35"));
        QCOMPARE(s.app.Campo("Latitud"), QString("-34.603722"));
        QCOMPARE(s.app.Campo("Calle"), QString("Av. 9 de Julio & Corrientes"));
        QCOMPARE(s.app.Campo("Nro Interno"), QString("1012"));
        // Moves to the row without a Calle element: a missing cell reads as empty text and does
        // not keep the previous row's street.
        s.app.MoveNext();
        QCOMPARE(s.app.Campo("Calle"), QString());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());

        // No company: the answer's next table, without a request.
        QCOMPARE(s.app.ConsultarGPS("", ""), std::optional<bool>(true));
        // The buffer now holds the answer's second table, so both its column names and its rows
        // were replaced. The count of requests below stays at 1.
        QCOMPARE(s.app.VectorNombres(), QStringList({"IsOk"}));
        QCOMPARE(s.app.Campo("IsOk"), QString("true"));
        QCOMPARE(s.web.Envios().size(), 1);
    }

    void unaRespuestaSoloConResultadoNoTraeFilas()
    {
        SesionGps s;
        s.Configurar({{"ZOL", "UTF-8"}});
        s.web.Responder(Pruebas::SobreRespuestaPrueba(Pruebas::DataSetPrueba({ResultadoGps("true")})));
        // True with no rows: the service accepted the query but sent no position, so callers must
        // look at cantidad() before reading fields.
        QCOMPARE(s.app.ConsultarGPS("ZOL", "X"), std::optional<bool>(true));
        QCOMPARE(s.app.cantidad(), 0);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void lasFallasSeDicen_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<int>("estado");  // 0: the service stays silent
        QTest::addColumn<QByteArray>("respuesta");
        QTest::addColumn<QStringList>("mensajes");
        // The result test is case-sensitive: "True" counts as a refusal although a position came
        // with it.
        const QByteArray noOk = Pruebas::SobreRespuestaPrueba(Pruebas::DataSetPrueba({PosicionGps(), ResultadoGps("True")}));
        // Changes the first cell of the first row, ErrorNro, from "0" to a text that cannot be an
        // xs:int.
        TablaDataSetPrueba rota = PosicionGps();
        rota.filas[0][0].second = "cero";
        QTest::newRow("falla del servicio") << "ZOL" << 500 << Pruebas::SobreFallaPrueba("Chasis desconocido")
                                            << QStringList{"Ha ocurrido un error <SOAPExecuteQuery - Chasis desconocido>",
                                                           kNoSePudoGps};
        QTest::newRow("no es true") << "ZOL" << 200 << noOk << QStringList{kNoSePudoGps};
        // An empty answer shows the general message twice, so the list holds it twice and the size
        // check counts both.
        QTest::newRow("respuesta vacía") << "ZOL" << 200 << Pruebas::SobreRespuestaPrueba("")
                                         << QStringList{kNoSePudoGps, kNoSePudoGps};
        QTest::newRow("sin tabla Result")
            << "ZOL" << 200 << Pruebas::SobreRespuestaPrueba(Pruebas::DataSetPrueba({PosicionGps()}))
            << QStringList{"Ha ocurrido un error <SOAPIsResultOK - la respuesta no trae la tabla Result>", kNoSePudoGps};
        // Result says "true" here, so the failure comes while the rows are loaded, and the general
        // message is not added to the specific one.
        QTest::newRow("valor que no es su tipo")
            << "ZOL" << 200 << Pruebas::SobreRespuestaPrueba(Pruebas::DataSetPrueba({rota, ResultadoGps("true")}))
            << QStringList{"Ha ocurrido un error <SOAPPopulateData - el valor cero de la columna ErrorNro no es xs:int>"};
        QTest::newRow("tiempo agotado") << "ZOL" << 0 << QByteArray() << QStringList{"SOAPExecuteQuery", kNoSePudoGps};
        // Another company is configured but this one is not: the query gives false without a
        // message, unlike the nullopt of an empty configuration.
        QTest::newRow("empresa sin servicio") << "XYZ" << 200 << QByteArray() << QStringList{};
    }
    void lasFallasSeDicen()
    {
        QFETCH(QString, empresa);
        QFETCH(int, estado);
        QFETCH(QByteArray, respuesta);
        QFETCH(QStringList, mensajes);
        SesionGps s;
        s.Configurar({{"ZOL", "UTF-8"}});
        if (estado == 0)
            s.web.Callar();
        else
            s.web.Responder(respuesta, estado);
        QCOMPARE(s.app.ConsultarGPS(empresa, "9BZM1"), std::optional<bool>(false));
        const QStringList mostrados = Pruebas::TextosMostrados();
        // QCOMPARE leaves the function when the sizes differ, so mostrados[i] below stays within
        // range.
        QCOMPARE(mostrados.size(), mensajes.size());
        for (int i = 0; i < mensajes.size(); ++i)
            QVERIFY2(mostrados[i].contains(mensajes[i]), qPrintable(mostrados[i]));
        for (const auto& m : Plataforma::GanchoMensajes::Mostrados()) {
            QCOMPARE(m.titulo, QString("Atención"));
            QCOMPARE(m.icono, vb::vbCritical);
        }
    }

    // The same encoding for two companies never sends one company's request
    // to the other's service.
    void cadaEmpresaVaASuPropioServicio()
    {
        SesionGps s;
        s.Configurar({{"ZOL", "UTF-8"}, {"RPA", "UTF-8"}});
        const QByteArray ok = Pruebas::SobreRespuestaPrueba(Pruebas::DataSetPrueba({ResultadoGps("true")}));
        // One answer for each of the three queries below.
        for (int i = 0; i < 3; ++i)
            s.web.Responder(ok);
        QCOMPARE(s.app.ConsultarGPS("ZOL", "A"), std::optional<bool>(true));
        QCOMPARE(s.app.ConsultarGPS("RPA", "B"), std::optional<bool>(true));
        // Going back to ZOL after RPA shows that a service kept from an earlier query is not
        // picked by its encoding, which both companies share.
        QCOMPARE(s.app.ConsultarGPS("ZOL", "C"), std::optional<bool>(true));
        QStringList rutas;
        for (const auto& e : s.web.Envios())
            rutas << e.ruta;
        QCOMPARE(rutas, QStringList({"/zol.asmx", "/rpa.asmx", "/zol.asmx"}));
        // The second request opens with RPA's key and holds RPA's guid, so key and guid follow the
        // company as well as the address.
        QCOMPARE(ArgumentosGps(s.web.Envios()[1].cuerpo, "clave-RPA").value(1),
                 QString("<Root><Params><CompanyGUI>guid-rpa</CompanyGUI><Chassis>B</Chassis></Params></Root>"));
    }
};
ZOLM_PRUEBA(PruebaGPS)
#include "tst_GPS.moc"
