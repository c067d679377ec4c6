// The application object over the embedded server: the whole data path.
#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "platform/vaSpread.h"

namespace {
// The embedded driver, counting the rows it lends or lending none (every
// value then comes through GetData, as from any other driver).
class OdbcPrestamos : public Db::OdbcLocal {
public:
    OdbcPrestamos(const QString& archivo, bool presta) : Db::OdbcLocal(archivo), m_presta(presta) {}
    int prestadas = 0;
    bool PrestarFila(Db::Handle sentencia, Db::ValorPrestado* valores, int cantidad) override
    {
        if (!m_presta)
            return false;
        ++prestadas;
        return Db::OdbcLocal::PrestarFila(sentencia, valores, cantidad);
    }

private:
    bool m_presta;
};
} // namespace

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

    // Rows lent whole by the embedded driver give the buffer, the grid and
    // the messages that the same rows give through GetData.
    void lasFilasPrestadasSeLeenComoPorGetData()
    {
        Cliente c;
        OdbcPrestamos presta(c.servidor.Archivo(), true), noPresta(c.servidor.Archivo(), false);
        ClsAplicacion conPrestamo(presta), sinPrestamo(noPresta);
        QString texto;
        conPrestamo.Connect(0, texto);
        sinPrestamo.Connect(0, texto);
        const Sentencia sql = Sentencia::Literal("{Call Prueba_TiposFilas}");

        QVERIFY(conPrestamo.ConsultarSQL(sql));
        const QStringList mensajes = Pruebas::TomarTextosMostrados();
        QVERIFY(sinPrestamo.ConsultarSQL(sql));
        QCOMPARE(Pruebas::TomarTextosMostrados(), mensajes);
        QCOMPARE(presta.prestadas, 60);
        QCOMPARE(sinPrestamo.VectorNombres(), conPrestamo.VectorNombres());
        const MatrizTexto a = conPrestamo.VectorDatos(), b = sinPrestamo.VectorDatos();
        QCOMPARE(a.Filas(), 60);
        QCOMPARE(b.Filas(), a.Filas());
        QCOMPARE(b.Columnas(), a.Columnas());
        for (int f = 1; f <= a.Filas(); ++f)
            for (int col = 1; col <= a.Columnas(); ++col)
                QVERIFY2(a.Vista(col, f) == b.Vista(col, f),
                         qPrintable(QString("row %1, %2: '%3' lent, '%4' by GetData")
                                        .arg(f).arg(a.Columnas() >= col ? conPrestamo.VectorNombres().at(col - 1) : QString())
                                        .arg(a.Valor(col, f).left(40), b.Valor(col, f).left(40))));
        // What the rows hold, so the comparison covers each case.
        const QStringList nombres = a.Columnas() > 0 ? conPrestamo.VectorNombres() : QStringList();
        const auto valor = [&](const char* columna, int fila) { return a.Valor(int(nombres.indexOf(columna)) + 1, fila); };
        QCOMPARE(valor("Codigo", 1), QString("AB   "));
        QCOMPARE(valor("Nombre", 2), QString("Camión € ‰"));
        QCOMPARE(valor("Nombre", 3), QString("???? ?? ??"));
        QCOMPARE(valor("Nombre", 6), QString("a"));
        QCOMPARE(valor("Nombre", 8), QString("un texto más largo que su columna"));
        QCOMPARE(valor("Nota", 8), QString(70000, u'ñ'));
        QCOMPARE(valor("Entero", 1), QString("0"));
        QCOMPARE(valor("Importe", 3), QString("-.05"));
        QCOMPARE(valor("Dia", 2), QString());
        QCOMPARE(valor("Alta", 3), QString("03/03/2024"));
        QCOMPARE(valor("CHK_Activo", 1), QString("1"));

        vaSpread grillaA, grillaB;
        conPrestamo.CargarSQL(&grillaA, sql, false, true);
        QCOMPARE(Pruebas::TomarTextosMostrados(), mensajes);
        sinPrestamo.CargarSQL(&grillaB, sql, false, true);
        QCOMPARE(Pruebas::TomarTextosMostrados(), mensajes);
        QCOMPARE(grillaA.MaxRows(), 60);
        QCOMPARE(grillaB.MaxRows(), grillaA.MaxRows());
        QCOMPARE(grillaB.MaxCols(), grillaA.MaxCols());
        for (int col = 1; col <= grillaA.MaxCols(); ++col) {
            QCOMPARE(grillaB.ColWidth(col), grillaA.ColWidth(col));
            for (int f = 0; f <= grillaA.MaxRows(); ++f)
                QVERIFY2(grillaA.GetText(col, f) == grillaB.GetText(col, f),
                         qPrintable(QString("grid row %1, column %2").arg(f).arg(col)));
        }
    }

    // Texts of every length, in a result of more cells than a block of the
    // server holds and columns that do not divide it, arrive whole in each
    // row, lent or by GetData; a control character is found at any length.
    void textosDeCadaLargoLleganEnteros()
    {
        Cliente c;
        for (const bool lendo : {true, false}) {
            OdbcPrestamos odbc(c.servidor.Archivo(), lendo);
            ClsAplicacion app(odbc);
            QString texto;
            app.Connect(0, texto);
            QVERIFY(app.ConsultarSQL(Sentencia::Literal("{Call Prueba_TextosDeCadaLargo}")));
            QCOMPARE(odbc.prestadas, lendo ? 6000 : 0);
            const MatrizTexto m = app.VectorDatos();
            QCOMPARE(m.Filas(), 6000);
            const QString ascii = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ");
            const QString acentos = QStringLiteral("ñáé€‰íóúÑÁÉÍÓÚüÜ¿¡ºª·çÇàèìòùâêîôûäëïöÿ");
            for (int f = 1; f <= m.Filas(); ++f) {
                const int i = f - 1, largo = i % 41, lugar = largo > 0 ? (i / 41) % largo : 0;
                QCOMPARE(m.Vista(1, f), QString::number(i));
                QCOMPARE(m.Vista(2, f), QString::number(largo));
                QCOMPARE(m.Vista(3, f), ascii.left(largo));
                QCOMPARE(m.Vista(4, f), acentos.left((i * 7) % 41));
                // A NUL or a CAN ends the value; a tab stays.
                const QString controles = largo == 0 ? QString()
                                          : i % 3 == 2 ? ascii.left(lugar) + u'\t' + ascii.left(largo - lugar - 1)
                                                       : ascii.left(lugar);
                QCOMPARE(m.Vista(5, f), controles);
            }
            // The grid's loader writes the same texts.
            vaSpread g;
            app.CargarSQL(&g, Sentencia::Literal("{Call Prueba_TextosDeCadaLargo}"), false, true);
            QCOMPARE(g.MaxRows(), m.Filas());
            QCOMPARE(g.MaxCols(), m.Columnas());
            for (int f = 1; f <= m.Filas(); ++f)
                for (int col = 1; col <= m.Columnas(); ++col)
                    if (g.GetText(col, f) != m.Vista(col, f))
                        QFAIL(qPrintable(QStringLiteral("row %1, column %2: %3").arg(f).arg(col).arg(g.GetText(col, f))));
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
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
