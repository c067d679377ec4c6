/*
 * Checks how the server engine splits SQL scripts into statements, resolves shared includes,
 * creates a database and keeps the user's demo database. Schema checks get a database of their own
 * through ServidorPrueba, while the demo tests work on the one path PrepararBaseDemo returns, so
 * most of them remove that file when they finish. A demo test usually writes a marker row into
 * Paradas, calls PrepararBaseDemo again and looks for the row to tell whether the file was kept or
 * rebuilt. The helper at the top runs in a separate process, so that two real programs can compete
 * for the same file.
 */
#include "Pruebas.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "BaseDePrueba.h"
#include "ClientePrueba.h"
#include "server/engine/Auditoria.h"
#include "server/engine/BaseDeDatos.h"
#include "server/engine/Procedimientos.h"
#include "server/engine/Sesion.h"
#include "server/engine/SistemaOperativo.h"

namespace tst_BaseDeDatosInterno {

// Long enough for any machine; a helper that has not ended in it has failed.
constexpr int kEsperaAyudanteMs = 300'000;

// Another program starting on the demo database: it says it is ready and,
// once its input gives the word, prepares the demo file, writes the stop it
// was given into it and says the file's path.
int AyudantePrepararDemo(const QStringList& argumentos)
{
    // The helper is a process of its own and does not inherit this setting from the test; without
    // it the helper would prepare the file in the real user folder instead of the test one.
    QStandardPaths::setTestModeEnabled(true);
    std::printf("listo\n");
    // Output to a pipe is held in a buffer. Without the flush the test would wait for the ready
    // line while this process waits for its input.
    std::fflush(stdout);
    QFile entrada;
    // The read blocks until a line arrives. An empty result means that the input closed without
    // the word, and the helper leaves with its own exit code.
    if (!entrada.open(stdin, QIODevice::ReadOnly) || entrada.readLine().isEmpty())
        return 3;
    QString error;
    const QString archivo = Servidor::PrepararBaseDemo(&error);
    if (archivo.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Registration belongs to the running process, so the helper has to add the procedure before
    // its session calls it.
    Servidor::RegistrarProcedimiento("Prueba_ParadaAlta(@Parada)", [](Servidor::Contexto& c) {
        c.Ejecutar("INSERT INTO Paradas (Parada, Descripcion) VALUES (@Parada, 'Marca')");
    });
    Servidor::Sesion sesion;
    // Abrir gives a value that tests true when opening fails, so this branch is the failure.
    if (sesion.Abrir(archivo))
        return 4;
    const Servidor::Respuesta r = sesion.Ejecutar(QStringLiteral("EXEC Prueba_ParadaAlta %1").arg(argumentos.value(0)));
    // A failed statement shows up as an Error event inside the response, so the events have to be
    // searched before the row can count as written.
    for (const Servidor::Evento& e : r.eventos)
        if (e.tipo == Servidor::Evento::Error) {
            std::fprintf(stderr, "%s\n", qPrintable(e.diagnostico.texto));
            return 5;
        }
    // Error texts go to stderr, which leaves the path as the one thing on stdout after the ready
    // line; the test reads it that way.
    std::printf("%s\n", qPrintable(archivo));
    return 0;
}

} // namespace tst_BaseDeDatosInterno

ZOLM_AYUDANTE(preparar_demo, tst_BaseDeDatosInterno::AyudantePrepararDemo)

class PruebaBaseDeDatos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Moves the standard writable folders to Qt's test locations, so the demo files made and
    // deleted here are not the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every compiled-in procedure script has a header naming it and its parameters.
    void todosLosScriptsSeLeen() { QCOMPARE(Servidor::ErroresDeProcedimientos(), QStringList()); }

    void separaSentencias_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("sentencias");
        QTest::newRow("dos") << "SELECT 1;\nSELECT 2;" << QStringList{"SELECT 1;", "SELECT 2;"};
        // The last statement comes back as written: no semicolon is added to it.
        QTest::newRow("sin punto y coma final") << "SELECT 1; SELECT 2" << QStringList{"SELECT 1;", "SELECT 2"};
        QTest::newRow("punto y coma en texto") << "SELECT 'a;b'; SELECT \"c;\"" << QStringList{"SELECT 'a;b';", "SELECT \"c;\""};
        // A semicolon inside a comment does not split. The comment text stays in the result, and
        // one that stands before a statement becomes the start of that statement.
        QTest::newRow("comentarios") << "SELECT 1 -- x;y\n; /* ; */ SELECT 2;"
                                     << QStringList{"SELECT 1 -- x;y\n;", "/* ; */ SELECT 2;"};
        // The semicolons between BEGIN and END belong to the trigger, so the first cut comes after
        // "END;" and the script gives two statements, not four.
        QTest::newRow("disparador") << "CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE b SET c = 1; DELETE FROM d; END; SELECT 1;"
                                    << QStringList{"CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE b SET c = 1; DELETE FROM d; END;",
                                                   "SELECT 1;"};
        // Pieces with nothing but blanks and a semicolon are dropped rather than returned as empty
        // statements.
        QTest::newRow("vacio") << "  ;\n ;" << QStringList{};
    }
    void separaSentencias()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, sentencias);
        const auto leidas = Servidor::SepararSentencias(script);
        QCOMPARE(QStringList(leidas.begin(), leidas.end()), sentencias);
    }

    // A procedure's "@include" statements become the statements of the shared
    // files they name, which are no procedures of their own.
    void incluyeArchivosCompartidos_data()
    {
        // Maps each file's path under the scripts root to its content; the test writes these files
        // to disk before reading them.
        QTest::addColumn<QVariantMap>("archivos");
        QTest::addColumn<QStringList>("sentencias");  // P's
        QTest::addColumn<QStringList>("errores");
        const QString p = QStringLiteral("a/P.sql");
        // P gives its first SELECT, then Doble's statement, then Otro's through Doble, then its
        // second SELECT, then Otro's again: five statements. Including one file twice is no cycle.
        // The directive also works in capitals, with extra blanks and without a final semicolon,
        // and the comment before it does not reach the result.
        QTest::newRow("anidados")
            << QVariantMap{{p, "-- P()\nSELECT 1 AS \"@X\";\n-- doubles it\n@include a/_common/Doble.sql;\n"
                               "SELECT @Y AS Y;\n@include b/_common/Otro.sql;"},
                           {"a/_common/Doble.sql", "SELECT @X * 2 AS \"@Y\";\n@INCLUDE  b/_common/Otro.sql"},
                           {"b/_common/Otro.sql", "SELECT 'otro';"}}
            << QStringList{"SELECT 1 AS \"@X\";", "SELECT @X * 2 AS \"@Y\";", "SELECT 'otro';", "SELECT @Y AS Y;",
                           "SELECT 'otro';"}
            << QStringList{};
        // The directive counts only as a statement of its own and as a whole word, so "@includes"
        // passes through as ordinary text.
        QTest::newRow("en un texto no incluye")
            << QVariantMap{{p, "-- P()\nSELECT '@include a/_common/X.sql';\n@includes a/_common/X.sql;"}}
            << QStringList{"SELECT '@include a/_common/X.sql';", "@includes a/_common/X.sql;"} << QStringList{};
        // This message has no "P: " in front because it is an error of the whole reading, not of
        // one procedure; P itself still loads.
        QTest::newRow("sin uso") << QVariantMap{{p, "-- P()\nSELECT 1;"}, {"a/_common/Suelto.sql", "SELECT 2;"}}
                                 << QStringList{"SELECT 1;"}
                                 << QStringList{"a/_common/Suelto.sql: included by no procedure"};
        QTest::newRow("inexistente") << QVariantMap{{p, "-- P()\n@include a/_common/Nada.sql;"}} << QStringList{}
                                     << QStringList{"P: includes a/_common/Nada.sql, which does not exist"};
        // The fault lies in the nested file, so the message names the file that holds the bad
        // include, while the error still falls on P, which cannot load without it.
        QTest::newRow("inexistente dentro de otro")
            << QVariantMap{{p, "-- P()\n@include a/_common/D.sql;"}, {"a/_common/D.sql", "@include a/_common/Nada.sql;"}}
            << QStringList{} << QStringList{"P: a/_common/D.sql includes a/_common/Nada.sql, which does not exist"};
        // Q.sql is refused as an include but remains a procedure, which is why the check on names
        // expects both P and Q in this row.
        QTest::newRow("un procedimiento")
            << QVariantMap{{p, "-- P()\n@include a/Q.sql;"}, {"a/Q.sql", "-- Q()\nSELECT 1;"}} << QStringList{}
            << QStringList{"P: includes a/Q.sql, which is not a shared file (<area>/_common/<Name>.sql)"};
        // The chain is P, C1, C2 and C1 again; the message names the file that was reached a
        // second time. C1 and C2 are not reported as unused.
        QTest::newRow("ciclo") << QVariantMap{{p, "-- P()\n@include a/_common/C1.sql;"},
                                              {"a/_common/C1.sql", "SELECT 1;\n@include a/_common/C2.sql;"},
                                              {"a/_common/C2.sql", "@include a/_common/C1.sql;"}}
                               << QStringList{} << QStringList{"P: a/_common/C1.sql includes itself"};
        QTest::newRow("sin ruta") << QVariantMap{{p, "-- P()\n@include ;"}} << QStringList{}
                                  << QStringList{"P: @include needs the path of a shared file: @include ;"};
    }
    void incluyeArchivosCompartidos()
    {
        QFETCH(QVariantMap, archivos);
        QFETCH(QStringList, sentencias);
        QFETCH(QStringList, errores);
        QTemporaryDir raiz;
        for (auto it = archivos.cbegin(); it != archivos.cend(); ++it) {
            // Several files may share a folder; mkpath also succeeds when the folder is already
            // there.
            QVERIFY(QDir(raiz.path()).mkpath(QFileInfo(it.key()).path()));
            Pruebas::EscribirArchivo(raiz.filePath(it.key()), it.value().toString().toUtf8());
        }
        const Servidor::ScriptsLeidos leidos = Servidor::LeerScripts(raiz.path());
        // Reading errors and each procedure's load error are gathered in one list, so a row states
        // everything it expects to fail in one place.
        QStringList nombres, leidas, fallas = leidos.errores;
        for (const Servidor::Procedimiento& p : leidos.procedimientos) {
            nombres << p.cabecera.nombre;
            if (!p.errorCarga.isEmpty())
                fallas << p.cabecera.nombre + QStringLiteral(": ") + p.errorCarga;
            // A procedure with a load error leaves this list empty, which is what the failing rows
            // expect as their statements.
            if (p.cabecera.nombre == u"P" && p.errorCarga.isEmpty())
                leidas = QStringList(p.sentencias.begin(), p.sentencias.end());
        }
        // Sorting makes the check independent of reading order. A row that expects several errors
        // must therefore list them sorted.
        fallas.sort();
        QCOMPARE(fallas, errores);
        QCOMPARE(leidas, sentencias);
        // Only the scripts outside _common are procedures.
        nombres.sort();
        QCOMPARE(nombres, (archivos.contains("a/Q.sql") ? QStringList{"P", "Q"} : QStringList{"P"}));
    }

    void baseNuevaTieneEsquemaYHuella()
    {
        ServidorPrueba servidor;
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM sqlite_master WHERE name = 'Empresas'"), QStringLiteral("1"));
        // The hash is stored as hexadecimal text. PrepararBaseDemo rebuilds a demo file whose
        // stored value differs, so a new database has to carry the current one.
        QCOMPARE(servidor.ConsultarSql("SELECT Huella FROM ServidorScripts"), QString::fromLatin1(Servidor::HuellaScripts().toHex()));
        QCOMPARE(servidor.ConsultarSql("PRAGMA journal_mode"), QStringLiteral("wal"));
        // Foreign keys hold on the server's connections.
        ClientePrueba cliente(servidor.Odbc());
        // SQLite enforces foreign keys per connection, so the check has to go through the server's
        // own. Company 'ZZZ' does not exist, and the insert must fail with SQLSTATE 23000 and
        // error 547, SQL Server's number for a constraint conflict.
        Servidor::RegistrarProcedimiento("Prueba_InternoSinEmpresa()", [](Servidor::Contexto& c) {
            c.Ejecutar("INSERT INTO Internos (Empresa, Interno, Chasis) VALUES ('ZZZ', 1, 'X')");
        });
        QCOMPARE(cliente.Ejecutar("{Call Prueba_InternoSinEmpresa}"), Db::SQL_ERROR);
        QVERIFY(cliente.Diagnosticos().value(0).startsWith("23000 547 "));
    }

    // Every table the audit list names is audited: its three triggers stand
    // on the table the schema has, under the name its history procedure
    // reads the trail by.
    void cadaTablaAuditadaTieneSusDisparadores()
    {
        ServidorPrueba servidor;
        QString error;
        const std::vector<Servidor::TablaAuditada> tablas = Servidor::TablasAuditadas(&error);
        QCOMPARE(error, QString());
        QVERIFY(!tablas.empty());
        QStringList faltan;
        // Missing triggers are collected instead of stopping at the first, so one run lists them
        // all. The trigger's name is built from t.nombre but it must stand on t.tabla, and the two
        // are checked together.
        for (const Servidor::TablaAuditada& t : tablas)
            for (const char* operacion : {"Alta", "Modificacion", "Baja"})
                if (servidor.ConsultarSql(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name = '%1_Auditoria_%2' "
                                                         "AND tbl_name = '%3'")
                                              .arg(t.nombre, QLatin1String(operacion), t.tabla))
                    != QLatin1String("1"))
                    faltan << t.nombre + QStringLiteral(" (") + t.tabla + QStringLiteral(") ") + QLatin1String(operacion);
        QVERIFY2(faltan.isEmpty(), qPrintable(faltan.join(u'\n')));
        QVERIFY(Servidor::BuscarProcedimiento(QStringLiteral("Servicios_FueraLinea_Audit_Consultar")));
    }

    void creacionFallidaDejaLaBaseAnterior()
    {
        QTemporaryDir carpeta;
        // The parent folder is never created, so the database cannot be opened there. CrearBase
        // must return an error text and leave no file behind.
        const QString archivo = carpeta.filePath("sin_carpeta/base.db");
        QVERIFY(!Servidor::CrearBase(archivo).isEmpty());
        QVERIFY(!QFile::exists(archivo));
    }

    // The demo database and the files SQLite keeps beside it are its owner's
    // alone, in a folder only its owner enters; one left readable is closed.
    void baseDemoSoloDeSuDueno()
    {
        const auto deOtros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                           | QFile::WriteOther | QFile::ExeOther;
        QString error;
        const QString archivo = Servidor::PrepararBaseDemo(&error);
        QVERIFY2(!archivo.isEmpty(), qPrintable(error));
        QCOMPARE(QFileInfo(QFileInfo(archivo).path()).permissions() & deOtros, QFile::Permissions());
        QCOMPARE(QFile::permissions(archivo) & deOtros, QFile::Permissions());
        Db::OdbcLocal odbc(archivo);
        {
            ClientePrueba cliente(odbc);
            QCOMPARE(cliente.Ejecutar("{Call Prueba_Rechazo (990, 'Abierta')}"), Db::SQL_SUCCESS);
            // In WAL mode SQLite keeps these two files while a connection is open and normally
            // deletes them when the last one closes, so they are checked before the client goes
            // out of scope.
            for (const char* sufijo : {"-wal", "-shm"}) {
                QVERIFY(QFile::exists(archivo + sufijo));
                QCOMPARE(QFile::permissions(archivo + sufijo) & deOtros, QFile::Permissions());
            }
        }
        // Opens the file to other users on purpose; the next preparation must return the same file
        // with that permission taken away.
        QVERIFY(QFile::setPermissions(archivo, QFile::permissions(archivo) | QFile::ReadOther));
        QCOMPARE(Servidor::PrepararBaseDemo(), archivo);
        QCOMPARE(QFile::permissions(archivo) & deOtros, QFile::Permissions());
        QFile::remove(archivo);
    }

    // The demo database is made once and made again when the compiled-in scripts change.
    void baseDemoSeRehaceCuandoCambianLosScripts()
    {
        QString error;
        const QString archivo = Servidor::PrepararBaseDemo(&error);
        QVERIFY2(!archivo.isEmpty(), qPrintable(error));
        auto contar = [&] {
            return ServidorPrueba::ConsultarSqlEn(archivo, "SELECT count(*) FROM Paradas WHERE Parada = 99999");
        };
        // The marker row is not part of the demo data, so it survives only if the file is kept. An
        // empty text from EjecutarSqlEn means success.
        QCOMPARE(ServidorPrueba::EjecutarSqlEn(archivo, "INSERT INTO Paradas (Parada, Descripcion) VALUES (99999, 'Marca')"),
                 QString());
        QCOMPARE(Servidor::PrepararBaseDemo(), archivo);
        QCOMPARE(contar(), QStringLiteral("1"));  // kept: same scripts
        {
            Db::OdbcLocal odbc(archivo);
            ClientePrueba cliente(odbc);
            QCOMPARE(cliente.Ejecutar("{Call Prueba_Eco}"), Db::SQL_SUCCESS);
        }
        // Altering the stored hash has the same effect as a change in the scripts. The file is
        // then rebuilt under the same path and the marker count drops from 1 to 0.
        QCOMPARE(ServidorPrueba::EjecutarSqlEn(archivo, "UPDATE ServidorScripts SET Huella = 'otra'"), QString());
        QCOMPARE(Servidor::PrepararBaseDemo(), archivo);
        QCOMPARE(contar(), QStringLiteral("0"));  // made again
        QFile::remove(archivo);
    }

    // A demo file another program keeps locked (closing it, recovering it) is
    // never made again over that program's work: the start waits, then says so.
    void baseDemoOcupadaNoSeRehace()
    {
        QString error;
        const QString archivo = Servidor::PrepararBaseDemo(&error);
        QVERIFY2(!archivo.isEmpty(), qPrintable(error));
        QCOMPARE(ServidorPrueba::EjecutarSqlEn(archivo, "INSERT INTO Paradas (Parada, Descripcion) VALUES (99003, 'Marca')"),
                 QString());
        sqlite3* otro = nullptr;
        QCOMPARE(sqlite3_open(archivo.toUtf8().constData(), &otro), SQLITE_OK);
        // With this locking mode the connection keeps its file lock after COMMIT, so the database
        // stays locked with no transaction open until the connection closes.
        QCOMPARE(sqlite3_exec(otro, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // The limits apply to the whole process. The write wait is cut to 200 ms for this one
        // call, and the old values are saved to be put back.
        const Servidor::Limites antes = Servidor::LimitesVigentes();
        Servidor::Limites breve = antes;
        breve.esperaEscrituraMs = 200;
        Servidor::FijarLimites(breve);
        error.clear();
        const QString ocupada = Servidor::PrepararBaseDemo(&error);
        // Limits and lock are released before the results are checked: a failed QCOMPARE returns
        // at once and would leave both in place for the tests that follow.
        Servidor::FijarLimites(antes);
        sqlite3_close(otro);
        QCOMPARE(ocupada, QString());
        QVERIFY2(error.startsWith("Otro programa está usando la base de datos de demostración"), qPrintable(error));
        // With the lock gone the same file is accepted again, and the marker shows that it was not
        // rebuilt in the meantime.
        QCOMPARE(Servidor::PrepararBaseDemo(), archivo);
        QCOMPARE(ServidorPrueba::ConsultarSqlEn(archivo, "SELECT count(*) FROM Paradas WHERE Parada = 99003"),
                 QString("1"));
        QFile::remove(archivo);
    }

    // Two programs started together with no demo file: one makes it while the
    // other waits, and both work on the file that stays.
    void dosProgramasIniciadosJuntosHacenUnaBaseDemo()
    {
        const QDir carpeta(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        // Both helpers must start with no demo file, so whatever earlier tests left is deleted
        // first.
        for (const QString& nombre : carpeta.entryList({"Demo*"}, QDir::Files))
            QVERIFY(QFile::remove(carpeta.filePath(nombre)));
        const QStringList paradas{"99001", "99002"};
        std::vector<std::unique_ptr<QProcess>> programas;
        for (const QString& parada : paradas) {
            // Each helper is awaited up to its ready line before either gets the word, so the time
            // a process takes to start does not decide who goes first.
            programas.push_back(Pruebas::IniciarAyudante("preparar_demo", {parada}));
            QVERIFY(programas.back()->waitForReadyRead(tst_BaseDeDatosInterno::kEsperaAyudanteMs));
            QCOMPARE(programas.back()->readLine(), QByteArray("listo\n"));
        }
        // Both start at once.
        for (auto& p : programas)
            p->write("ya\n");
        // write() only queues the bytes, and no event loop runs here to send them; the wait is
        // what pushes them out. Both are queued before the first wait to keep the starts close
        // together.
        for (auto& p : programas)
            QVERIFY(p->waitForBytesWritten(tst_BaseDeDatosInterno::kEsperaAyudanteMs));
        QStringList archivos;
        for (auto& p : programas) {
            QVERIFY(p->waitForFinished(tst_BaseDeDatosInterno::kEsperaAyudanteMs));
            QCOMPARE(p->exitCode(), 0);
            archivos << QString::fromLocal8Bit(p->readAllStandardOutput()).trimmed();
        }
        QCOMPARE(archivos.at(0), archivos.at(1));
        const QString archivo = archivos.at(0);
        QCOMPARE(Servidor::PrepararBaseDemo(), archivo);
        // Each helper wrote its own stop. Had one replaced the file after the other had written, a
        // number would be missing, for example "99002" alone.
        QCOMPARE(ServidorPrueba::ConsultarSqlEn(archivo, "SELECT group_concat(Parada) FROM (SELECT Parada FROM Paradas "
                                                         "WHERE Parada IN (99001, 99002) ORDER BY Parada)"),
                 QString("99001,99002"));
        // Nothing of the making is left beside it.
        QCOMPARE(carpeta.entryList({"Demo*"}, QDir::Files).filter(QRegularExpression("nuevo|lock")), QStringList());
        QFile::remove(archivo);
    }

    // A demo file that cannot be made says so to the user without naming a path.
    void sinCarpetaDeDatosLaFallaNoNombraRutas()
    {
        const QByteArray home = qgetenv("HOME");
        QTemporaryDir otra;
        const QString archivo = otra.filePath("un_archivo");
        Pruebas::EscribirArchivo(archivo, "x");
        // On Unix Qt takes the home folder from HOME. Pointing it at a regular file makes it
        // impossible to create a folder below it.
        qputenv("HOME", QFile::encodeName(archivo));
        QString error;
        const QString base = Servidor::PrepararBaseDemo(&error);
        // Restored before the checks, since a failed one leaves the function and later tests need
        // the real value.
        qputenv("HOME", home);
        QVERIFY(base.isEmpty());
        // The whole text is compared, so a path added anywhere in the message would fail the test.
        QCOMPARE(error, QString("No se pudo preparar la carpeta de datos del usuario para la base de datos de demostración."));
    }

    // Another build's demo file stays while a program holds it and goes once none does.
    void lasBasesDemoDeOtrasVersionesSeBorranSinUso()
    {
        const QString archivo = Servidor::PrepararBaseDemo();
        QVERIFY(!archivo.isEmpty());
        const QDir carpeta = QFileInfo(archivo).dir();
        // Two file names that differ from the current one: the first will be held open during the
        // cleanup, the second is free.
        const QString enUso = carpeta.filePath("Demo-000000000000.db"), libre = carpeta.filePath("Demo.db");
        for (const QString& otro : {enUso, libre})
            QVERIFY(QFile::copy(archivo, otro));
        // The temporary object creates an empty side file and closes it at the end of the
        // statement; it must disappear together with its database.
        QFile(libre + "-wal").open(QIODevice::WriteOnly);
        QFile abierto(enUso);
        // The hold lasts as long as this QFile stays open. The first preparation must spare the
        // file, and after close() the next one must delete it.
        QVERIFY(abierto.open(QIODevice::ReadOnly) && Servidor::RetenerArchivo(abierto, false));
        QCOMPARE(Servidor::PrepararBaseDemo(), archivo);
        QVERIFY(QFile::exists(enUso));
        QVERIFY(!QFile::exists(libre) && !QFile::exists(libre + "-wal"));
        abierto.close();
        QCOMPARE(Servidor::PrepararBaseDemo(), archivo);
        QVERIFY(!QFile::exists(enUso));
        QVERIFY(QFile::exists(archivo));
        QFile::remove(archivo);
    }
};
ZOLM_PRUEBA(PruebaBaseDeDatos)
#include "tst_BaseDeDatos.moc"
