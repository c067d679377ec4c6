/*
 * Checks how the program's INI file is found, read and rewritten, and how the alternative
 * connection announced by the database ends up in it. The first class works on plain files: each
 * test writes the bytes it needs, calls the code and compares the values or the file byte by byte.
 * The demo class checks which files a new installation gets beside the program. The last two
 * follow the alternative connection from the database answer to the file, first with scripted ODBC
 * answers and then with a server. Tests that move the program folder, which the process shares,
 * put it back afterwards.
 */
#include "Pruebas.h"

#include "AplicacionEnServidor.h"
#include "OdbcGuion.h"
#include "app/ClsAplicacion.h"
#include "ui/NEEDED1.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Cp1252.h"
#include "ui/ArchivoIni.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "shell/Inicio.h"

#include <QFile>
#include <QTemporaryDir>

// Reading and writing of the INI file without a database. Every test starts in an empty folder, so
// the file does not exist until the test writes it.
class PruebaArchivoIni : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_carpeta;
    // The extension is in capitals here, unlike the name ArchivoIni::Ruta builds by itself; the
    // test of the path depends on that difference.
    QString m_ini;
private Q_SLOTS:
    void init()
    {
        m_carpeta = std::make_unique<QTemporaryDir>();
        m_ini = m_carpeta->filePath("Vardel32.INI");
    }

    void valoresConSusReglas()
    {
        Pruebas::EscribirArchivo(m_ini, "[FuenteODBC]\r\nNombre=gestion\r\nBase=   \r\n"
                                  "[Servidor]\r\nNombre= srvTrafico \r\n"
                                  "[Agencia]\r\nAgencia=ret01\r\n"
                                  "[ConexionAlternativa]\r\nODBC= ALT \r\nServidor=srv2\r\n"
                                  "[EntornoDesarrollo]\r\nEntornoDesarrollo= True \r\n"
                                  "[Mensajeria]\r\nEjecutarMensajeria=si\r\n"
                                  "[Reportes]\r\nGenericos= Si \r\n"
                                  "[Buffer]\r\ncantidad=1234\r\n");
        const auto v = ArchivoIni::Leer(m_ini);
        // The data source and the agency are turned into capitals, while the server names keep the
        // case they were written in.
        QCOMPARE(v.FuenteODBC, QString("GESTION"));
        // A value made of blanks counts as missing, so the default takes its place.
        QCOMPARE(v.Base, QString("Gestion"));
        QCOMPARE(v.Servidor, QString("srvTrafico"));
        QCOMPARE(v.Agencia, QString("RET01"));
        QCOMPARE(v.ODBCAlternativa, QString("ALT"));
        QCOMPARE(v.ServidorAlternativo, QString("srv2"));
        QVERIFY(v.EntornoDesarrollo);
        QVERIFY(v.EjecutarMensajeria);
        QVERIFY(v.ReportesGenericos);
        // No more than three characters of the number are read, so "1234" becomes 123 and not
        // 1234.
        QCOMPARE(v.MaxBuffer, 123);
    }

    // The flags follow two rules. The development flag needs "True" with exactly that case, while
    // the other two accept "si" in any case. Surrounding blanks are ignored, and the whole word
    // has to match, so "SIN" is not a yes.
    void banderas_data()
    {
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<bool>("entorno");
        QTest::addColumn<bool>("si");
        QTest::newRow("true en minusculas") << QByteArray("true") << false << false;
        QTest::newRow("True") << QByteArray("True") << true << false;
        QTest::newRow("SI con blancos") << QByteArray("  SI  ") << false << true;
        QTest::newRow("sI") << QByteArray("sI") << false << true;
        QTest::newRow("SIN") << QByteArray("SIN") << false << false;
        QTest::newRow("vacio") << QByteArray("") << false << false;
    }
    void banderas()
    {
        QFETCH(QByteArray, valor);
        QFETCH(bool, entorno);
        QFETCH(bool, si);
        // The same value goes into all three keys, so each row tests both rules at once.
        Pruebas::EscribirArchivo(m_ini, "[EntornoDesarrollo]\r\nEntornoDesarrollo=" + valor + "\r\n[Mensajeria]\r\nEjecutarMensajeria="
                                      + valor + "\r\n[Reportes]\r\nGenericos=" + valor + "\r\n");
        const auto v = ArchivoIni::Leer(m_ini);
        QCOMPARE(v.EntornoDesarrollo, entorno);
        QCOMPARE(v.EjecutarMensajeria, si);
        QCOMPARE(v.ReportesGenericos, si);
    }

    void faltaElArchivo()
    {
        // A missing file is not an error for Leer: it returns the defaults, and the checks below
        // are what complain.
        const auto v = ArchivoIni::Leer(m_carpeta->filePath("no.ini"));
        QCOMPARE(v.Base, QString("Gestion"));
        QCOMPARE(v.MaxBuffer, 20);
        // Each check shows its own message when its value is missing. The list further down is
        // compared in order, so it follows the order of these three calls.
        QVERIFY(!ArchivoIni::AgenciaIndicada(v));
        QVERIFY(!ArchivoIni::ServidorIndicado(v));
        QVERIFY(!ArchivoIni::FuenteOdbcIndicada(v));
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"Debe ingresar el nombre de la agencia en la Sección [Agencia], clave Agencia, del archivo Trafico.ini",
                              "No se especificó el nombre del Servidor en el INI",
                              "No se especificó el nombre de la Fuente ODBC en el INI\r\n\r\n[FuenteODBC]\r\nNombre=?????????"}));
        for (const auto& m : Plataforma::GanchoMensajes::Mostrados()) {
            QCOMPARE(m.titulo, QString("Atención"));
            QCOMPARE(m.icono, vb::vbCritical);
        }
    }

    void bufferCantidad_data()
    {
        QTest::addColumn<QByteArray>("linea");
        QTest::addColumn<int>("cantidad");
        QTest::newRow("tres cifras") << QByteArray("cantidad=150") << 150;
        // The cut to three characters happens before the conversion: "99999" is read as "999".
        QTest::newRow("cortado a tres") << QByteArray("cantidad=99999") << 999;
        QTest::newRow("sin clave") << QByteArray("otra=5") << 20;
        // Text that is no number gives the default of 20, the same as a missing key or an empty
        // value.
        QTest::newRow("no es numero") << QByteArray("cantidad=abc") << 20;
        QTest::newRow("vacio") << QByteArray("cantidad=") << 20;
    }
    void bufferCantidad()
    {
        QFETCH(QByteArray, linea);
        QFETCH(int, cantidad);
        // The section is written in capitals here and as "[Buffer]" in another test; both are
        // found, so the case of a section name does not matter.
        Pruebas::EscribirArchivo(m_ini, "[BUFFER]\r\n" + linea + "\r\n");
        QCOMPARE(ArchivoIni::Leer(m_ini).MaxBuffer, cantidad);
    }

    void leerIniCortaAlBuffer()
    {
        Pruebas::EscribirArchivo(m_ini, "[Copyright]\r\nTexto=" + QByteArray(300, 'x') + "\r\n");
        // A size of 0 still returns text, up to 255 characters of the 300 in the file.
        QCOMPARE(NEEDED1::LeerIni("Copyright", "Texto", 0, "", m_ini).size(), 255);
        // The size counts one place more than the text can use, so 20 yields 19 characters.
        QCOMPARE(NEEDED1::LeerIni("Copyright", "Texto", 20, "", m_ini), QString(19, 'x'));
        QCOMPARE(NEEDED1::LeerIni("Copyright", "Web", 250, "def", m_ini), QString("def"));
    }

    void rutaSinDistinguirMayusculas()
    {
        Plataforma::FijarCarpetaPrograma(m_carpeta->path());
        // With no file in the folder the answer is the default name, which is where a new file
        // would be created.
        QCOMPARE(ArchivoIni::Ruta(), m_carpeta->filePath("Vardel32.ini"));
        Pruebas::EscribirArchivo(m_ini, "[Agencia]\r\nAgencia=X\r\n");
        // Once a file exists under another spelling, its real name is returned. On a
        // case-sensitive file system the default name would not open it.
        QCOMPARE(ArchivoIni::Ruta(), m_ini);
        Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
    }

    // The old section is taken out of its place and the new one goes to the end. Runs of empty
    // lines shrink to one, and quotes and commas in the other sections stay as they were.
    void conexionAlternativaReescribeSoloSuSeccion()
    {
        Pruebas::EscribirArchivo(m_ini, "\r\n\r\n[FuenteODBC]\r\nNombre=GESTION\r\n\r\n\r\n\r\n"
                                  "[ConexionAlternativa]\r\nODBC=VIEJA\r\nServidor=srvViejo\r\n\r\n"
                                  "[Copyright]\r\nTexto=\"a, b\" 'c'\r\n");
        // The server name contains a line break followed by a section header. The break is removed
        // when writing, so the value stays on its line as "srv[Agencia]" and cannot open a second
        // [Agencia] section.
        QVERIFY(ArchivoIni::EscribirConexionAlternativa(m_ini, "NUEVA", "srv\r\n[Agencia]"));
        QCOMPARE(Pruebas::LeerArchivo(m_ini), QByteArray("\r\n[FuenteODBC]\r\nNombre=GESTION\r\n\r\n"
                                                   "[Copyright]\r\nTexto=\"a, b\" 'c'\r\n\r\n"
                                                   "[ConexionAlternativa]\r\nODBC=NUEVA\r\nServidor=srv[Agencia]\r\n"));
    }

    void conexionAlternativaSeAgregaAlFinal()
    {
        QVERIFY(ArchivoIni::EscribirConexionAlternativa(m_ini, "A", "B")); // no file yet
        // A file that does not exist is created. The result starts with an empty line, as it does
        // for any file written by this function.
        QCOMPARE(Pruebas::LeerArchivo(m_ini), QByteArray("\r\n[ConexionAlternativa]\r\nODBC=A\r\nServidor=B\r\n"));
        Pruebas::EscribirArchivo(m_ini, "[Agencia]\r\nAgencia=RET01\r\n");
        // Empty values do not remove the section; both keys are written with nothing after the
        // equals sign.
        QVERIFY(ArchivoIni::EscribirConexionAlternativa(m_ini, "", ""));
        QCOMPARE(Pruebas::LeerArchivo(m_ini), QByteArray("\r\n[Agencia]\r\nAgencia=RET01\r\n\r\n[ConexionAlternativa]\r\nODBC=\r\nServidor=\r\n"));
        // Written again it stays the same: empty lines do not pile up before the section.
        QVERIFY(ArchivoIni::EscribirConexionAlternativa(m_ini, "", ""));
        QCOMPARE(Pruebas::LeerArchivo(m_ini), QByteArray("\r\n[Agencia]\r\nAgencia=RET01\r\n\r\n[ConexionAlternativa]\r\nODBC=\r\nServidor=\r\n"));
    }
};
ZOLM_PRUEBA(PruebaArchivoIni)

// The demo installation's files beside the program: its INI file and, for the
// demo's data source, the print settings that print both companies' route sheets.
class PruebaInstalacionDemo : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_carpeta;
private Q_SLOTS:
    void init()
    {
        m_carpeta = std::make_unique<QTemporaryDir>();
        Plataforma::FijarCarpetaPrograma(m_carpeta->path());
    }
    // Runs after each test even if it failed, so the classes that follow do not inherit a folder
    // that has been deleted.
    void cleanup() { Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma()); }

    void unaInstalacionNuevaImprimeLaHojaDeRutaDeAmbasEmpresas()
    {
        // The folder is empty at this point, so this call has to create the INI file as well as
        // the print settings that the loop looks up.
        Inicio::PrepararIniDemo();
        QCOMPARE(ArchivoIni::Leer(ArchivoIni::Ruta()).FuenteODBC, Inicio::FuenteDemo);
        AplicacionEnServidor a;
        // For each company, the model expected for document 1, the route sheet. Both companies
        // share the model of document 3, the manifest.
        const QList<QPair<QString, QString>> modelos = {{"ZOL", "HojaRutaGenerica.rpt"}, {"RPA", "HojaRutaGenericaCabecera.rpt"}};
        for (const auto& [empresa, modelo] : modelos) {
            const int indice = FuncionesVarias::BuscarSeteoImpresion(empresa, 1);
            // A usable index is above zero. It is checked before it is used to ask for the model,
            // so a missing setting fails here and not with a puzzling model name.
            QVERIFY(indice > 0);
            QCOMPARE(FuncionesVarias::ObtenerModeloReporte(empresa, indice), modelo);
            const int manifiesto = FuncionesVarias::BuscarSeteoImpresion(empresa, 3);
            QVERIFY(manifiesto > 0);
            QCOMPARE(FuncionesVarias::ObtenerModeloReporte(empresa, manifiesto), QString("ManifiestoInternacional.rpt"));
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // Print settings are written when two things hold: the INI file names the demo source, and
    // there is no settings file yet. Each of the other rows breaks one of the two.
    void soloLaFuenteDemoYSinPisarLosSeteosDelUsuario_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("seteos");  // empty: no file
        QTest::addColumn<bool>("escritos");
        QTest::newRow("otra fuente") << QByteArray("[FuenteODBC]\r\nNombre=GESTION\r\n") << QByteArray() << false;
        QTest::newRow("la demo sin seteos") << QByteArray("[FuenteODBC]\r\nNombre=ZOLMDEMO\r\n") << QByteArray() << true;
        // The user's file holds a single line for one company. It is neither completed nor
        // replaced, although the source is the demo.
        QTest::newRow("la demo con los suyos") << QByteArray("[FuenteODBC]\r\nNombre=ZOLMDEMO\r\n")
                                               << QByteArray("ZOL, 1, Otra, 0, 5, T, 2\r\n") << false;
    }
    void soloLaFuenteDemoYSinPisarLosSeteosDelUsuario()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, seteos);
        QFETCH(bool, escritos);
        Pruebas::EscribirArchivo(m_carpeta->filePath("Vardel32.ini"), ini);
        const QString archivo = m_carpeta->filePath("Reportes.Zolm");
        if (!seteos.isEmpty())
            Pruebas::EscribirArchivo(archivo, seteos);
        Inicio::PrepararIniDemo();
        // An INI file that already exists is left as it is, byte for byte, also when it names the
        // demo source.
        QCOMPARE(Pruebas::LeerArchivo(m_carpeta->filePath("Vardel32.ini")), ini);
        // Three documents for each of the two companies. The accented letter is the single byte
        // E9, so the settings are not stored as UTF-8. In the row without settings and with
        // another source, empty content is expected.
        QCOMPARE(Pruebas::LeerArchivo(archivo),
                 escritos ? QByteArray("ZOL, 1, Hoja de Ruta, 1, 0, Hoja de ruta gen\xe9rica, 0\r\n"
                                       "RPA, 1, Hoja de Ruta, 1, 0, Hoja de ruta con comentario de cabecera, 0\r\n"
                                       "ZOL, 2, Reintegros, 1, 0, Vale de reintegro, 0\r\n"
                                       "RPA, 2, Reintegros, 1, 0, Vale de reintegro, 0\r\n"
                                       "ZOL, 3, Manifiesto Internacional, 1, 0, Manifiesto internacional, 0\r\n"
                                       "RPA, 3, Manifiesto Internacional, 1, 0, Manifiesto internacional, 0\r\n")
                          : seteos);
    }
};
ZOLM_PRUEBA(PruebaInstalacionDemo)

// The alternative connection the database announces, kept in the INI file.
class PruebaGuardarConexionAlternativa : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_carpeta;
    // Plays the database: it gives the answers queued by a test and records the statements it was
    // asked to run.
    std::unique_ptr<Pruebas::OdbcGuion> m_odbc;
    // Keeps using m_odbc, so it is declared after it and is destroyed before it.
    std::unique_ptr<ClsAplicacion> m_app;
    QString m_ini;
    // The file at the start of each test. Its alternative connection, ALT on srv2, is also what
    // the tests pass as the current values.
    const QByteArray m_original = "[Agencia]\r\nAgencia=RET01\r\n\r\n[ConexionAlternativa]\r\nODBC=ALT\r\nServidor=srv2\r\n";

    // Queues the answer to the next statement, so it has to be called before the function under
    // test. An invalid first value gives a result with both columns but no row, which is how the
    // database says that there is no alternative connection.
    void Anunciar(const QVariant& odbc, const QVariant& servidor)
    {
        Pruebas::ConjuntoGuion c;
        c.columnas = {{"ODBC", Db::SqlTipo::VARCHAR, 60}, {"SERVIDOR", Db::SqlTipo::VARCHAR, 60}};
        if (odbc.isValid())
            c.filas = {{odbc, servidor}};
        Pruebas::RespuestaGuion r;
        r.conjuntos = {c};
        m_odbc->Responder(r);
    }
private Q_SLOTS:
    void init()
    {
        m_carpeta = std::make_unique<QTemporaryDir>();
        m_ini = m_carpeta->filePath("Vardel32.ini");
        Pruebas::EscribirArchivo(m_ini, m_original);
        m_odbc = std::make_unique<Pruebas::OdbcGuion>();
        m_app = std::make_unique<ClsAplicacion>(*m_odbc);
        QString texto = "DSN=ZOLM";
        m_app->Connect(0, texto);
        // A plain pointer that owns nothing, through which the functions under test reach the
        // database.
        NEEDED1::Aplicacion = m_app.get();
    }
    void cleanup()
    {
        // Cleared before the object is destroyed, so the shared pointer never refers to a deleted
        // application.
        NEEDED1::Aplicacion = nullptr;
        m_app.reset();
    }

    void igualNoTocaElArchivo()
    {
        Anunciar("ALT", "srv2");
        // The server comes before the data source here, the reverse of
        // EscribirConexionAlternativa. Both are strings, so the compiler does not notice if they
        // are swapped.
        FuncionesVarias::GuardarConexionAlternativa(m_ini, "srv2", "ALT");
        // Even a rewrite with the same values would put an empty line at the start, so equal bytes
        // show that nothing was written.
        QCOMPARE(Pruebas::LeerArchivo(m_ini), m_original);
        QCOMPARE(m_odbc->Ejecutados(), QStringList{"{Call Obetener_Conexion_Alternativa}"});
    }

    void distintaReescribeLaSeccion()
    {
        Anunciar("NUEVA", "srv3");
        FuncionesVarias::GuardarConexionAlternativa(m_ini, "srv2", "ALT");
        QCOMPARE(Pruebas::LeerArchivo(m_ini), QByteArray("\r\n[Agencia]\r\nAgencia=RET01\r\n\r\n"
                                                   "[ConexionAlternativa]\r\nODBC=NUEVA\r\nServidor=srv3\r\n"));
    }

    // An answer without rows is a valid one: it means there is no alternative connection any more,
    // so the old values are emptied.
    void sinFilasVaciaLaSeccion()
    {
        Anunciar(QVariant(), QVariant());
        FuncionesVarias::GuardarConexionAlternativa(m_ini, "srv2", "ALT");
        QCOMPARE(Pruebas::LeerArchivo(m_ini), QByteArray("\r\n[Agencia]\r\nAgencia=RET01\r\n\r\n"
                                                   "[ConexionAlternativa]\r\nODBC=\r\nServidor=\r\n"));
    }

    // A failed call says nothing about the connection, so unlike an answer without rows it must
    // not empty the section. The stored values stay usable.
    void llamadaFallidaDejaElArchivo()
    {
        Pruebas::RespuestaGuion falla;
        falla.rc = Db::SQL_ERROR;
        falla.mensajes = {{"42000", 2812, "Could not find stored procedure 'Obetener_Conexion_Alternativa'."}};
        m_odbc->Responder(falla);
        FuncionesVarias::GuardarConexionAlternativa(m_ini, "srv2", "ALT");
        QCOMPARE(Pruebas::LeerArchivo(m_ini), m_original);
        QCOMPARE(Pruebas::TextosMostrados().size(), 1); // the driver's message, shown by the data path
    }
};
ZOLM_PRUEBA(PruebaGuardarConexionAlternativa)

class PruebaConexionAlternativaEnServidor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Goes through the same comparison with a real query, which also checks that the statement and
    // its columns exist on the server.
    void laQueAnunciaLaBase()
    {
        QTemporaryDir carpeta;
        const QString ini = carpeta.filePath("Vardel32.ini");
        Pruebas::EscribirArchivo(ini, "[Agencia]\r\nAgencia=RET01\r\n");
        AplicacionEnServidor a;
        // The demo announces none: equal to the file's empty values, nothing is written.
        FuncionesVarias::GuardarConexionAlternativa(ini, "", "");
        QCOMPARE(Pruebas::LeerArchivo(ini), QByteArray("[Agencia]\r\nAgencia=RET01\r\n"));
        // The row changes what the database announces, and the next call has to see it: the empty
        // values passed in no longer match, so the section is added.
        a.Sql("INSERT INTO ConexionAlternativa VALUES ('GESTION_ALT', 'srvAlt')");
        FuncionesVarias::GuardarConexionAlternativa(ini, "", "");
        QCOMPARE(Pruebas::LeerArchivo(ini), QByteArray("\r\n[Agencia]\r\nAgencia=RET01\r\n\r\n"
                                                 "[ConexionAlternativa]\r\nODBC=GESTION_ALT\r\nServidor=srvAlt\r\n"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaConexionAlternativaEnServidor)
#include "tst_ArchivoIni.moc"
