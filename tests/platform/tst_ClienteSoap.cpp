#include "Pruebas.h"
#include "ServidorHttpPrueba.h"

#include <QDomDocument>
#include <QStringDecoder>

#include "platform/ClienteSoap.h"

using namespace Plataforma;
using Pruebas::ServidorHttpPrueba;

class PruebaClienteSoap : public QObject {
    Q_OBJECT

    static bool Iniciar(ServidorHttpPrueba& servidor, ClienteSoap& cliente, bool rpc = false)
    {
        servidor.Pagina("/servicio.asmx?WSDL", Pruebas::WsdlPrueba(servidor.Url("/servicio.asmx"), rpc));
        return cliente.Inicializar(servidor.Url("/servicio.asmx?WSDL").toString(), "ServicioPrueba");
    }

private Q_SLOTS:
    void llamaConLosArgumentosEscapadosYDevuelveElResultado_data()
    {
        QTest::addColumn<bool>("rpc");
        QTest::addColumn<QString>("codificacion");
        QTest::addColumn<QString>("espacioArgumentos");
        QTest::newRow("document, utf-8") << false << "UTF-8" << "http://tempuri.org/";
        QTest::newRow("document, utf-16") << false << "UTF-16" << "http://tempuri.org/";
        QTest::newRow("rpc") << true << "UTF-8" << "";
    }
    void llamaConLosArgumentosEscapadosYDevuelveElResultado()
    {
        QFETCH(bool, rpc);
        QFETCH(QString, codificacion);
        QFETCH(QString, espacioArgumentos);
        ServidorHttpPrueba servidor;
        ClienteSoap cliente;
        QVERIFY2(Iniciar(servidor, cliente, rpc), qPrintable(cliente.Error()));
        cliente.PreferredEncoding = codificacion;
        servidor.Responder(Pruebas::SobreRespuestaPrueba("<a>uno</a><b>dos</b>"));

        QDomElement resultado;
        QVERIFY2(cliente.Llamar("Execute", {"GPS & <x>", "ñandú"}, &resultado), qPrintable(cliente.Error()));
        QCOMPARE(resultado.localName(), QString("ExecuteResult"));
        QCOMPARE(resultado.firstChildElement().text(), QString("uno"));
        QCOMPARE(resultado.lastChildElement().text(), QString("dos"));

        const auto envio = servidor.Envios().value(0);
        QCOMPARE(envio.ruta, QByteArray("/servicio.asmx"));
        QCOMPARE(envio.cabeceras.value("soapaction"), QByteArray("\"http://tempuri.org/Execute\""));
        const bool utf16 = codificacion == "UTF-16";
        QCOMPARE(envio.cabeceras.value("content-type"),
                 utf16 ? QByteArray("text/xml; charset=utf-16") : QByteArray("text/xml; charset=utf-8"));
        QCOMPARE(envio.cuerpo.startsWith("\xff\xfe"), utf16);
        QDomDocument sobre;
        QVERIFY(sobre.setContent(envio.cuerpo, true));
        const QDomElement llamada = sobre.documentElement().firstChildElement().firstChildElement();
        QCOMPARE(llamada.localName(), QString("Execute"));
        QCOMPARE(llamada.namespaceURI(), rpc ? QString("urn:prueba-rpc") : QString("http://tempuri.org/"));
        const QDomElement accion = llamada.firstChildElement();
        QCOMPARE(accion.localName(), QString("Accion"));
        QCOMPARE(accion.namespaceURI(), espacioArgumentos);
        QCOMPARE(accion.text(), QString("GPS & <x>"));
        QCOMPARE(accion.nextSiblingElement().localName(), QString("Parametros"));
        QCOMPARE(accion.nextSiblingElement().text(), QString("ñandú"));
    }

    void unaLlamadaFallidaDiceElPorque_data()
    {
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("error");
        QTest::newRow("falla SOAP") << Pruebas::SobreFallaPrueba("Chasis desconocido") << 500 << "Chasis desconocido";
        QTest::newRow("HTTP 500 sin sobre") << QByteArray("caído") << 500 << "El servicio respondió HTTP 500";
        QTest::newRow("XML roto") << QByteArray("<soap:Envelope") << 200 << "no se puede leer";
        QTest::newRow("sin resultado")
            << Pruebas::SobreRespuestaPrueba("").replace("<ExecuteResult></ExecuteResult>", "")
            << 200 << "no trae resultado";
        QTest::newRow("silencio") << QByteArray() << 0 << "Se agotó el tiempo de espera";
    }
    void unaLlamadaFallidaDiceElPorque()
    {
        QFETCH(QByteArray, cuerpo);
        QFETCH(int, estado);
        QFETCH(QString, error);
        ServidorHttpPrueba servidor;
        ClienteSoap cliente;
        QVERIFY(Iniciar(servidor, cliente));
        cliente.TiempoLimite = 300;
        if (estado == 0)
            servidor.Callar();
        else
            servidor.Responder(cuerpo, estado);
        QDomElement resultado;
        QVERIFY(!cliente.Llamar("Execute", {"a", "b"}, &resultado));
        QVERIFY2(cliente.Error().contains(error), qPrintable(cliente.Error()));
        QVERIFY(resultado.isNull());
    }

    void unaDescripcionInutilNoInicializa_data()
    {
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<QString>("servicio");
        QTest::addColumn<QString>("error");
        QTest::newRow("archivo local") << "file:///etc/passwd" << "ServicioPrueba" << "Dirección de servicio no válida";
        QTest::newRow("página que no está") << "/otra?WSDL" << "ServicioPrueba" << "HTTP 404";
        QTest::newRow("otro servicio") << "/servicio.asmx?WSDL" << "Otro" << "El servicio Otro no está";
    }
    void unaDescripcionInutilNoInicializa()
    {
        QFETCH(QString, direccion);
        QFETCH(QString, servicio);
        QFETCH(QString, error);
        ServidorHttpPrueba servidor;
        servidor.Pagina("/servicio.asmx?WSDL", Pruebas::WsdlPrueba(servidor.Url("/servicio.asmx")));
        ClienteSoap cliente;
        const QString url = direccion.startsWith('/') ? servidor.Url(direccion).toString() : direccion;
        QVERIFY(!cliente.Inicializar(url, servicio));
        QVERIFY2(cliente.Error().contains(error), qPrintable(cliente.Error()));
        QVERIFY(!cliente.Inicializado());
        QDomElement resultado;
        QVERIFY(!cliente.Llamar("Execute", {}, &resultado));
        QVERIFY(servidor.Envios().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaClienteSoap)
#include "tst_ClienteSoap.moc"
