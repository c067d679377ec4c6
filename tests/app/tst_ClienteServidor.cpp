// The application object over the embedded server: the whole data path.
#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"

class PruebaClienteServidor : public QObject {
    Q_OBJECT

    using Cliente = AplicacionEnServidor;

private Q_SLOTS:
    void conectaYLeeSelect1()
    {
        Cliente c;
        QVERIFY(c.app.ConnectSuccess);
        QVERIFY(c.app.ConsultarSQL(Sentencia::Literal("Select 1")));
        QCOMPARE(c.app.cantidad(), 1);
        QCOMPARE(c.app.Campo(1), QString("1"));
    }

    void convierteCadaTipoComoLoEsperanLasVentanas()
    {
        Cliente c;
        QVERIFY(c.app.ConsultarSQL(Sentencia::Literal("{Call Prueba_Tipos}")));
        const QList<QPair<QString, QString>> esperados = {
            {"Codigo", "AB   "}, {"Nombre", "Ñandú"}, {"Nota", "Nota larga"}, {"Entero", "42"},
            {"Chico", "-7"},     {"Byte", "200"},     {"Marca", "1"},         {"Importe", "1234.5"},
            {"Medida", ".25"},   {"Simple", "2.5"},   {"Alta", "25/03/2024"}, {"Corta", "25/03/2024"},
            {"Dia", "25/03/2024"}, {"Hora", "14:30:5"}, {"Cantidad", "3.00"}, {"Tasa", "1.5"},
        };
        for (const auto& [columna, valor] : esperados)
            QCOMPARE(c.app.Campo(columna), valor);
        // A BIGINT past 32 bits and the binary columns are what the reader refuses.
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"Error al ejecutar GetDAta", "Numeric value out of range",
                              "Error tratando de asignar un tipo de dato",
                              "Error tratando de asignar un tipo de dato"}));
    }

    void valorDeRetornoYMensajes()
    {
        Cliente c;
        QCOMPARE(c.app.EjecutarSQL(Sentencia::Literal("{?=Call Prueba_Retorno (5)}")), 5);
        QCOMPARE(c.app.SQLParamOut(), QString("5"));
        // A PRINT before the rows fails the loading methods and is shown.
        QVERIFY(!c.app.ConsultarSQL(Sentencia::Literal("{Call Prueba_Mensajes}")));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"uno", "dos"}));
        QCOMPARE(c.app.SQLParamOut(), QString("5"));
    }

    void recorreVariosResultadosDeUnLote()
    {
        Cliente c;
        QVERIFY(c.app.ConsultarSQLMR(false, Sentencia::Literal("{Call Prueba_Eco ('a')} {Call Prueba_Eco ('b')}"), false));
        QCOMPARE(c.app.Campo("A"), QString("a"));
        QVERIFY(c.app.HayMasResultados());
        QVERIFY(c.app.ConsultarSQLMR(false, Sentencia::Pendiente(), false));
        QCOMPARE(c.app.Campo("A"), QString("b"));
        QCOMPARE(c.app.SQLParamOut(), QString("0"));
        QVERIFY(!c.app.HayMasResultados());
    }

    void errorDelServidorSeMuestraYElTextoTecleadoNoCambiaLaLlamada()
    {
        Cliente c;
        QVERIFY(!c.app.ConsultarSQL(Sentencia::Literal("{Call NoExiste}")));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Could not find stored procedure 'NoExiste'."}));
        QVERIFY(c.app.ConsultarSQL(Sentencia::Literal("{Call Prueba_Eco ('O''Brien''); DELETE FROM Empresas --')}")));
        QCOMPARE(c.app.Campo("A"), QString("O'Brien'); DELETE FROM Empresas --"));
        QVERIFY(c.app.ConsultarSQL(Sentencia::Literal("{Call Prueba_Eco ('x')}")));
        QCOMPARE(c.servidor.ConsultarSql("SELECT name FROM sqlite_master WHERE name = 'Empresas'"),
                 QString("Empresas"));
    }

    // A password change followed by a failing call: the server undoes the
    // whole text, and the client answers failure with the server's message.
    void unaFallaTrasElPrimerResultadoNoEsExito()
    {
        Cliente c;
        const QString usuario = c.servidor.ConsultarSql("SELECT Usuario FROM Usuarios ORDER BY Usuario LIMIT 1");
        const QString empresa = c.servidor.ConsultarSql("SELECT Empresa FROM Usuarios WHERE Usuario = '" + usuario + "'");
        const QString clave = c.servidor.ConsultarSql("SELECT Clave FROM Usuarios WHERE Usuario = '" + usuario + "'");
        LoteLlamadas lote;
        lote << Llamada("Usuario_CambioClave2").Texto(empresa).Texto(usuario).Texto(clave).Texto("otra")
             << Llamada("NoExiste");
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(c.app, lote);
        QVERIFY(!r.Aceptada());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList("Could not find stored procedure 'NoExiste'."));
        QCOMPARE(c.app.EjecutarSQL(lote), -1);
        QCOMPARE(Pruebas::TextosMostrados().size(), 2);
        QCOMPARE(c.servidor.ConsultarSql("SELECT Clave FROM Usuarios WHERE Usuario = '" + usuario + "'"), clave);
        // The call alone goes through.
        QVERIFY(RespuestaGrabacion::Grabar(c.app, Llamada("Usuario_CambioClave2").Texto(empresa).Texto(usuario)
                                                      .Texto(clave).Texto("otra")).Aceptada());
        QCOMPARE(c.servidor.ConsultarSql("SELECT Clave FROM Usuarios WHERE Usuario = '" + usuario + "'"),
                 QString("otra"));
    }
};
ZOLM_PRUEBA(PruebaClienteServidor)
#include "tst_ClienteServidor.moc"
