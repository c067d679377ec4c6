/*
 * Runs the shared query functions and stored procedures against the embedded database, so the SQL
 * itself is tested along with the code that reads its results. Each test builds an
 * AplicacionEnServidor, adds any rows it needs with Sql, and calls the functions, which reach the
 * connection through the program-wide application pointer. Some tests lean on data the fresh
 * database already carries, such as default classes and seat distributions. Where a function
 * should stay quiet, the list of shown messages is checked as well.
 */
#include "Pruebas.h"

#include "AplicacionEnServidor.h"

#include "BaseDePrueba.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/NEEDED1.h"
#include "platform/ArchivosPrograma.h"
#include "platform/RelojSistema.h"
#include "ui/FuncionesVarias.h"
#include "ui/board/TableroPasajeros.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

class PruebaConsultasEnServidor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void servicioInternacional()
    {
        AplicacionEnServidor a;
        // The fixture's constructor doesn't check its connection, so a failed one is caught here
        // and not in a later query.
        QVERIFY(a.app.ConnectSuccess);
        // Route 10 has two stops in one country; route 11 adds a third stop in another, which
        // makes two countries and so an international service.
        a.Sql("INSERT INTO Paradas (Parada, Descripcion, Pais) VALUES (1, 'Retiro', 'Argentina'), "
              "(2, 'Mendoza', 'Argentina'), (3, 'Santiago', 'Chile');"
              "INSERT INTO Recorridos VALUES (10, 'Retiro - Mendoza'), (11, 'Retiro - Santiago');"
              "INSERT INTO RecorridosParadas VALUES (10, 1, 1), (10, 2, 2), (11, 1, 1), (11, 2, 2), (11, 3, 3);"
              "INSERT INTO Servicios (Empresa, Servicio, Fecha, Recorrido) VALUES "
              "('ZOL', '1020', '2024-09-05 22:30:00', 10), ('ZOL', '3040', '2024-09-05 21:00:00', 11);");
        const QDateTime salida(QDate(2024, 9, 5), QTime(22, 30));
        QVERIFY(!FuncionesVarias::EsServicioInternacional("ZOL", "1020", salida));
        // Service 3040 leaves at 21:00 but is asked for at 22:30 and still found: the match is by
        // day, not by time. One day later, below, there is no such service and the answer is
        // false.
        QVERIFY(FuncionesVarias::EsServicioInternacional("ZOL", "3040", salida));
        QVERIFY(!FuncionesVarias::EsServicioInternacional("ZOL", "3040", salida.addDays(1)));
        QVERIFY(!FuncionesVarias::EsServicioInternacional("RPA", "9999", salida));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // The tables' digests name what a write changed: the program's own (its
    // connection), the test's, and another connection's; what was written
    // back as it was reads as unchanged.
    void lasHuellasVenCadaEscritura()
    {
        AplicacionEnServidor a;
        QVERIFY(a.app.ConnectSuccess);
        // Lists the tables whose digest differs from an earlier reading. A table absent from that
        // reading compares against an empty digest and so counts as changed; one that has since
        // disappeared is not listed.
        const auto cambiadas = [&a](const QMap<QString, QByteArray>& antes) {
            QStringList tablas;
            const QMap<QString, QByteArray> ahora = a.servidor.Huellas();
            for (auto it = ahora.cbegin(); it != ahora.cend(); ++it)
                if (antes.value(it.key()) != it.value())
                    tablas << it.key();
            return tablas;
        };
        QMap<QString, QByteArray> antes = a.servidor.Huellas();
        // Two readings with no write between them must agree, or the later comparisons would prove
        // nothing.
        QCOMPARE(cambiadas(antes), QStringList());
        // A lock the program takes on a service of the demo.
        a.app.Usuario = QStringLiteral("SUPERV");
        // Picks the first service without a lock, so that locking it really adds something. The
        // three fields come back as one text joined by "|", and the size check protects the
        // indexing that follows.
        const QStringList s = a.servidor.ConsultarSql(QStringLiteral("SELECT Empresa || '|' || Servicio || '|' || Fecha FROM Servicios"
                                                                     " WHERE ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos)"
                                                                     " ORDER BY ServicioId LIMIT 1")).split(u'|');
        QCOMPARE(s.size(), 3);
        QVERIFY(TableroPasajeros::BloquearServicio(a.app, true, s[0], s[1], QDateTime::fromString(s[2], QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                                   QStringLiteral("TRP")));
        // Asks only that this table be among the changed ones, since locking may write elsewhere
        // too.
        QVERIFY(cambiadas(antes).contains(QStringLiteral("ServiciosBloqueos")));
        // Taken again before each write, so that a comparison shows that write alone and not the
        // earlier ones.
        antes = a.servidor.Huellas();
        a.Sql(QStringLiteral("UPDATE Recorridos SET Descripcion = Descripcion || '.' WHERE Recorrido = (SELECT min(Recorrido) FROM Recorridos)"));
        QCOMPARE(cambiadas(antes), QStringList{"Recorridos"});
        antes = a.servidor.Huellas();
        // Goes through the database file and not through the fixture's connection, which makes it
        // a write from outside.
        QCOMPARE(ServidorPrueba::EjecutarSqlEn(a.servidor.Archivo(), QStringLiteral("UPDATE Paradas SET Descripcion = Descripcion || '.'"
                                                                                    " WHERE Parada = (SELECT min(Parada) FROM Paradas)")),
                 QString());
        QVERIFY(cambiadas(antes).contains(QStringLiteral("Paradas")));
        antes = a.servidor.Huellas();
        // Touches every row but leaves each value as it was: digests follow content, not the act
        // of writing.
        QCOMPARE(ServidorPrueba::EjecutarSqlEn(a.servidor.Archivo(), QStringLiteral("UPDATE Recorridos SET Descripcion = Descripcion")), QString());
        QCOMPARE(cambiadas(antes), QStringList());
    }

    void clasePredeterminadaDeLaDemo()
    {
        AplicacionEnServidor a;
        QComboBox combo;
        combo.addItems({"CAM Cama", "SEM Semicama", "COM Común"});
        // Filling the combo selects its first item, and the function leaves a combo with a
        // selection alone, so it must be cleared before each call.
        combo.setCurrentIndex(-1);
        FuncionesVarias::ComboSeleccionarClasePredeterminada(&combo, "ZOL");
        QCOMPARE(combo.currentText(), QString("SEM Semicama"));
        combo.setCurrentIndex(-1);
        FuncionesVarias::ComboSeleccionarClasePredeterminada(&combo, "RPA"); // no default class
        QCOMPARE(combo.currentIndex(), -1);
    }

    void calidadesDeDistribucionYServicio()
    {
        AplicacionEnServidor a;
        QVERIFY(a.app.ConsultarSQLMR(false, Llamada("Distribuciones_Calidades_Consulta").Texto("ZOL").Entero(3), false));
        QCOMPARE(a.app.Campo("CantidadCalidades"), QString("5"));
        // The first set carries just the count. This moves to the second, and the call with
        // Sentencia::Pendiente then loads it without sending a new statement; the order can't be
        // changed.
        QVERIFY(a.app.HayMasResultados());
        QVERIFY(a.app.ConsultarSQLMR(true, Sentencia::Pendiente(), false));
        QCOMPARE(a.app.VectorNombres(), QStringList({"HD_Orden", "Calidad", "Descripcion", "HD_Color"}));
        QCOMPARE(a.app.cantidad(), 5);
        QCOMPARE(a.app.Campo(2), QString("SUI"));
        QCOMPARE(a.app.Campo(4), QString("8388736"));

        a.Sql("INSERT INTO Servicios (Empresa, Servicio, Fecha, Distribucion) VALUES ('ZOL', '1020', '2024-09-05 22:30:00', 1)");
        // Only the day is passed, yet the service stored at 22:30 is found.
        QVERIFY(a.app.ConsultarSQLMR(false, Llamada("Servicios_Calidades_Consulta2").Texto("ZOL").Texto("1020").Fecha(QDate(2024, 9, 5)), false));
        QVERIFY(a.app.HayMasResultados());
        QVERIFY(a.app.ConsultarSQLMR(true, Sentencia::Pendiente(), false));
        QCOMPARE(a.app.cantidad(), 2);
        QCOMPARE(a.app.Campo("Calidad"), QString("CAM"));
        QCOMPARE(a.app.Campo("Descripcion"), QString("Cama"));
    }

    void listaCnrtEnArchivoPrivado()
    {
        AplicacionEnServidor a;
        // The content runs through all 256 byte values, zero included, so treating it as text
        // would damage it. It comes to 9 + 3000 + 6 = 3015 bytes, stored four times over as 12060,
        // which would also show a read that stops early.
        QByteArray pdf = "%PDF-1.4\n";
        for (int i = 0; i < 3000; ++i)
            pdf += char(i % 256);
        pdf += "\n%%EOF";
        // Three lists for service 55, inserted out of order. List 9 has the latest date and must
        // be the one returned; list 8 has a higher number than 7 but an older date and different
        // content.
        a.Sql(QStringLiteral("INSERT INTO CNRT_Listas VALUES (7, 55, '2024-09-01 10:00:00', X'%1'),"
                             "(9, 55, '2024-09-02 10:00:00', X'%1'), (8, 55, '2024-08-30 10:00:00', X'00')")
                  .arg(QString::fromLatin1(pdf.repeated(4).toHex())));
        // Fixes the clock because the file name carries the time.
        RelojSistema::AjustarA(QDateTime(QDate(2024, 9, 5), QTime(8, 30, 15)));
        QString archivo = "previo";
        QVERIFY(FuncionesVarias::ObtenerListaCNRTPdf("Gestion", "srv", "ZOLM", "u", "p", 55, archivo));
        RelojSistema::Restablecer();
        // The name is list, service and a 14-digit time. The comparison stops after 18 characters,
        // one short of the last digit of the seconds, so a clock that moves from 15 to 19 still
        // passes.
        QCOMPARE(QFileInfo(archivo).fileName().left(18), QString("9_55_2024090508301"));
        QVERIFY(QRegularExpression("^9_55_\\d{14}\\.pdf$").match(QFileInfo(archivo).fileName()).hasMatch());
        QCOMPARE(QFileInfo(archivo).absolutePath(), Plataforma::CarpetaTemporalPrivada());
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), pdf.repeated(4));
        // The mask drops Qt's separate owner bits and keeps those of user, group and others.
        // Equality then proves that nobody but the user has any access.
        QCOMPARE(int(QFile::permissions(archivo) & 0x0FFF), int(QFile::ReadUser | QFile::WriteUser));
        // The folder also needs the execute bit, without which its files couldn't be opened.
        QCOMPARE(int(QFile::permissions(Plataforma::CarpetaTemporalPrivada()) & 0x0FFF),
                 int(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));

        // A service without list: no file and no message.
        QVERIFY(!FuncionesVarias::ObtenerListaCNRTPdf("Gestion", "srv", "ZOLM", "u", "p", 56, archivo));
        // The variable still held the path of the previous list, so this shows that it is cleared
        // and not merely left alone.
        QVERIFY(archivo.isEmpty());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());

        // A failing procedure: its description in the standard message.
        a.Sql("DROP TABLE CNRT_Listas");
        QVERIFY(!FuncionesVarias::ObtenerListaCNRTPdf("Gestion", "srv", "ZOLM", "u", "p", 55, archivo));
        QVERIFY(archivo.isEmpty());
        // Exactly one message, which also confirms that the earlier calls added none.
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados().first().contains("CNRT_Listas"));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QString("Atención"));
    }
};
ZOLM_PRUEBA(PruebaConsultasEnServidor)
#include "tst_ConsultasServidor.moc"
