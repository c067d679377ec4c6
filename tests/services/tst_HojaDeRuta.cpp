// Printing a service's route sheet by the company's report model: on the
// report control, through the outside reports program with Formulas.txt, or
// in the route-sheet window.
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "app/FuenteReporteAplicacion.h"
#include "ui/NEEDED1.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/RelojSistema.h"
#include "ui/FuncionesVarias_HojaDeRuta.h"
#include "ui/NEEDED.h"
#include "ui/ConfiguracionPC.h"

using Plataforma::ControlReporte;

namespace {

// A traffic session on a fresh database with one service on a three-stop journey.
struct SesionHojaDeRuta : AplicacionEnServidor {
    // fuente is declared before control so that it is built first and destroyed last: control is
    // handed its address and must not outlive it. The app it wraps belongs to the base, which is
    // complete before these members are built.
    FuenteReporteAplicacion fuente{app};
    ControlReporte control;
    SesionHojaDeRuta()
    {
        // These values come back in the assertions: Base prefixes the stored procedure name in
        // DataFiles[0], and the outside program gets FuenteODBC, Base and Login as its third,
        // fourth and fifth arguments.
        app.FuenteODBC = "ZOLM";
        app.Base = "Zolm";
        app.Login = "trafico";
        control.SetFuenteDatos(&fuente);
        // The schedule rows give, after journey and order, the arrival and departure of a stop in
        // minutes from the start of the service, then its kilometres. The two ReportesModelos rows
        // add printer types 7 and 8, whose model codes '07' and 'qr' look like window or QR codes
        // but must not be taken for them.
        servidor.EjecutarSql(
            "INSERT INTO Paradas (Parada, Descripcion, Localidad, Provincia) VALUES (991, 'Retiro', 'Buenos Aires', "
            "'Buenos Aires'), (992, 'Rosario', 'Rosario', 'Santa Fe'), (993, 'Terminal Córdoba', 'Córdoba', 'Córdoba');"
            "INSERT INTO Recorridos VALUES (990, 'Retiro - Córdoba');"
            "INSERT INTO RecorridosParadas VALUES (990, 1, 991), (990, 2, 992), (990, 3, 993);"
            "INSERT INTO RecorridosHorarios VALUES (990, 1, 0, 0, 0), (990, 2, 235, 245, 310), (990, 3, 545, 545, 710);"
            "INSERT INTO Internos (Empresa, Interno, Chasis, Patente) VALUES ('ZOL', 4321, 'CH-4321', 'AB123CD');"
            "INSERT INTO Personal (Legajo, Empresa, Apellido, Nombres) VALUES (9901, 'ZOL', 'Quiroga', 'Ramón'), "
            "(9902, 'ZOL', 'Benítez', 'Hugo');"
            "INSERT INTO Servicios (Empresa, Servicio, Fecha, Recorrido, EmpresaInterno, Interno, Chofer1, Chofer2) "
            "VALUES ('ZOL', '1020', '2024-09-05 22:30:00', 990, 'ZOL', 4321, 9901, 9902);"
            "INSERT INTO ReportesModelos (Empresa, ReporteID, TipoImpresoraID, ModeloID, Reporte) VALUES "
            "('ZOL', 1, 7, '07', 'HojaRutaCero.rpt'), ('ZOL', 1, 8, 'qr', 'HojaRuta_qr.rpt');");
    }

    // reporte is a reference to the caller's pointer because the call may clear it, and the tests
    // check whether it did. The fixed arguments are awkward on purpose: the company name has an
    // apostrophe and a trailing line break, and the password has double quotes that must survive
    // as part of a single program argument.
    void Imprimir(ControlReporte*& reporte, bool vacio = false, const QString& salida = "05/09/2024 22:30")
    {
        FuncionesVarias::ImprimirHojaDeRuta(reporte, "ZOL", "1020", salida, "PEREZ", "Zolm O'Higgins\r\n",
                                            "Retiro", "Córdoba", "clave \"secreta\"", "Trafico", vacio);
    }
};


} // namespace

// m_programa plays the folder the application runs from, and the tests of the class share it.
// Settings, report programs, Formulas.txt and the recorded arguments all land there, so init has
// to empty it before another test looks at it.
class PruebaHojaDeRuta : public QObject {
    Q_OBJECT
    QTemporaryDir m_programa;

    // Writes the PC's report settings, where the last field is the printer type that picks the
    // model in ReportesModelos. It must run before Imprimir. Truncate lets a later call replace
    // the line, and the file is flushed and closed when archivo goes out of scope.
    void Seteo(int tipoImpresora)
    {
        QFile archivo(m_programa.filePath("Reportes.Zolm"));
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(QString("ZOL, 1, Hoja de Ruta, 0, 5, T, %1\r\n").arg(tipoImpresora).toLatin1());
    }
    // A stand-in for the reports program that writes its arguments beside it.
    void ProgramaDeReportes(const QString& nombre)
    {
        const QString ruta = m_programa.filePath(nombre);
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The script prints one argument per line, so a test can split the file on line breaks and
        // compare the list. It finds its folder from $0, which keeps the result beside it whatever
        // the working directory is.
        archivo.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/argumentos.txt\"\n");
        // The file is closed before it is made executable and run: until then the text may still
        // be in Qt's buffer, and a system can refuse to execute a file that is open for writing.
        archivo.close();
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row. Removing the files
    // matters to the tests that check whether Formulas.txt exists, since one left by an earlier
    // test would give a false answer.
    void init()
    {
        Plataforma::FijarCarpetaPrograma(m_programa.path());
        for (const QString& n : QDir(m_programa.path()).entryList(QDir::Files))
            QFile::remove(m_programa.filePath(n));
        // Both settings are static and the last table test overwrites them, so they are put back
        // here. With this pair, the QR test expects the common AplicacionReportes.exe to be
        // chosen.
        ConfiguracionPC::CodigoSistemaOperativo = "19";
        ConfiguracionPC::AnchoProcesador = "64";
    }
    // Drops the path once the tests are done, because the temporary folder is deleted together
    // with the test object.
    void cleanupTestCase() { Plataforma::FijarCarpetaPrograma(QString()); }

    void elModeloComunSeImprimeEnElControl_data()
    {
        QTest::addColumn<bool>("vacio");
        QTest::addColumn<QString>("formula5");
        // Formula 5 is the one thing that changes between the rows: it stays empty for a normal
        // service and carries the flag for an empty run of the line.
        QTest::newRow("servicio") << false << "";
        QTest::newRow("vacío de línea") << true << "fVacioLinea = '1'";
    }
    void elModeloComunSeImprimeEnElControl()
    {
        QFETCH(bool, vacio);
        SesionHojaDeRuta s;
        Seteo(0);
        ControlReporte* reporte = &s.control;
        bool vista = false;
        // The preview is modal, so its script has to be registered before Imprimir. It runs while
        // the dialog is open and records there whether it was maximised.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget* w) { vista = w->isMaximized(); });
        s.Imprimir(reporte, vacio);
        QVERIFY(vista);
        // On this route the caller's pointer comes back null. The control itself is still alive,
        // since the session owns it, so its properties can be read through c.
        QCOMPARE(reporte, nullptr);
        const ControlReporte& c = s.control;
        QCOMPARE(QFileInfo(c.ReportFileName).fileName(), QString("HojaRutaGenerica.rpt"));
        QCOMPARE(c.DataFiles[0], QString("Zolm.dbo.Reportes_HojaRuta_Consulta"));
        QCOMPARE(QStringList({c.StoredProcParam[0], c.StoredProcParam[1], c.StoredProcParam[2]}),
                 QStringList({"ZOL", "1020", "05/09/2024 22:30"}));
        QCOMPARE(c.Formulas[0], QString("Usuario = 'PEREZ'"));
        // The apostrophe is doubled because the value sits inside a quoted formula literal. The
        // line break at the end of the name is kept here, whereas Formulas.txt gets the name
        // without it.
        QCOMPARE(c.Formulas[1], QString("Empresa =  'Zolm O''Higgins\r\n'"));
        QCOMPARE(c.Formulas[2], QString("Servicio = '1020'"));
        QCOMPARE(c.Formulas[3], QString("FechaSalida = '05/09/2024'"));
        QCOMPARE(c.Formulas[4], QString("HoraSalida = '22:30'"));
        QTEST(c.Formulas[5], "formula5");
        QCOMPARE(QDate(c.PrintYear, c.PrintMonth, c.PrintDay), RelojSistema::Hoy());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());

        // The same sheet in a PDF shows the service's bus, its crew and each stop with its times and kilometres.
        s.control.Destination = ControlReporte::crptToFile;
        // Ejecutar runs the control again with the report, parameters and formulas that Imprimir
        // left in it. Just the destination and the file name change.
        s.control.PrintFileName = m_programa.filePath("hoja.pdf");
        QCOMPARE(s.control.Ejecutar(), 0);
        const QString texto = Pruebas::TextoDePdf(s.control.PrintFileName);
        for (const QString esperado : {"Hoja de Ruta", "Empresa: Zolm O'Higgins", "Servicio 1020 - Salida 05/09/2024 22:30",
                                        "Retiro", "Rosario", "Terminal Córdoba", "Santa Fe",
                                        "Unidad: interno 4321, dominio AB123CD",
                                        "Conductor 1: Quiroga, Ramón (legajo 9901)",
                                        "Conductor 2: Benítez, Hugo (legajo 9902)", "Auxiliar: -",
                                        "Firma del conductor"})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto));
        const QStringList lineas = texto.split('\n');
        // Returns the first line of the PDF text that mentions the stop, with runs of blanks
        // reduced to one so that column spacing doesn't matter. If no line matches, the empty
        // result makes the endsWith checks fail.
        const auto linea = [&](const QString& parada) {
            for (const QString& l : lineas)
                if (l.contains(parada))
                    return l.simplified();
            return QString();
        };
        // The service leaves at 22:30 on 05/09. Rosario's 235 and 245 minutes are 3 h 55 and 4 h
        // 05, giving 02:25 and 02:35 on the next day; Córdoba's 545 minutes are 9 h 05, giving
        // 07:35.
        QVERIFY2(linea("Rosario").endsWith("06/09 02:25 06/09 02:35 310"), qPrintable(texto));
        QVERIFY2(linea("Terminal Córdoba").endsWith("06/09 07:35 06/09 07:35 710"), qPrintable(texto));
    }

    void unModeloQRVaAlProgramaDeReportes()
    {
        SesionHojaDeRuta s;
        Seteo(2);
        ProgramaDeReportes("AplicacionReportes.exe");
        ControlReporte* reporte = &s.control;
        s.Imprimir(reporte);
        // Unlike the control route, this one leaves the caller's pointer as it was. The empty
        // ReportFileName checked at the end shows that the control wasn't loaded either.
        QCOMPARE(reporte, &s.control);
        QFile formulas(m_programa.filePath("Formulas.txt"));
        QVERIFY(formulas.open(QIODevice::ReadOnly));
        // The file is opened without the Text flag, so the CRLF endings are compared byte by byte.
        // Values are plain here: no quotes around them, and the apostrophe is not doubled.
        QCOMPARE(formulas.readAll(), QByteArray("Usuario=PEREZ\r\nEmpresa=Zolm O'Higgins\r\nServicio=1020\r\n"
                                                "FechaSalida=05/09/2024\r\nHoraSalida=22:30\r\n"));
        QFile argumentos(m_programa.filePath("argumentos.txt"));
        // The reports program is a separate process that may still be running when Imprimir
        // returns, so the file is polled for up to ten seconds. A file that doesn't exist yet has
        // size 0.
        QTRY_VERIFY_WITH_TIMEOUT(argumentos.size() > 0, 10000);
        QVERIFY(argumentos.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(argumentos.readAll()).split('\n', Qt::SkipEmptyParts),
                 QStringList({"ImprimirHojaDeRuta", "HojaRutaTermica_QR.rpt", "ZOLM", "Zolm", "trafico",
                              "clave \"secreta\"", "ZOL", "1020", "05/09/2024 22:30"}));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(s.control.ReportFileName, QString());
    }

    void sinProgramaDeReportesSeDiceYLasFormulasQuedan()
    {
        SesionHojaDeRuta s;
        Seteo(2);
        ControlReporte* reporte = &s.control;
        // init emptied the folder and no program is created here. The formulas are expected even
        // so, which means that failing to find the program must not prevent or undo writing them.
        s.Imprimir(reporte);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se encontró aplicación de reportes"});
        QVERIFY(QFile::exists(m_programa.filePath("Formulas.txt")));
    }

    void unaSalidaQueNoEsFechaNoImprime()
    {
        SesionHojaDeRuta s;
        Seteo(2);
        ControlReporte* reporte = &s.control;
        // There is no day 32. Printer type 2 is used because on that route Formulas.txt would
        // betray a print that went ahead, so the date has to be rejected before the file is
        // written.
        s.Imprimir(reporte, false, "32/09/2024 22:30");
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"La fecha de salida no es válida: 32/09/2024 22:30"});
        QVERIFY(!QFile::exists(m_programa.filePath("Formulas.txt")));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    void losModelosDeLaVentanaAbrenLaVentana_data()
    {
        QTest::addColumn<int>("tipoImpresora");
        QTest::addColumn<QString>("ventana");
        // The code is compared as text once its outer blanks are removed: ' 7 ' opens the window,
        // but '07' doesn't, though both are the number 7. In the same way 'qr' in lower case isn't
        // the QR model and goes to the preview.
        QTest::newRow("modelo 7 con blancos") << 3 << "frmHojaDeRutaMirn";
        QTest::newRow("modelo 07") << 7 << "QPrintPreviewDialog";
        QTest::newRow("qr en minúsculas") << 8 << "QPrintPreviewDialog";
    }
    void losModelosDeLaVentanaAbrenLaVentana()
    {
        QFETCH(int, tipoImpresora);
        QFETCH(QString, ventana);
        SesionHojaDeRuta s;
        s.servidor.EjecutarSql("UPDATE ReportesModelos SET ModeloID = ' 7 ' WHERE Empresa = 'ZOL' AND TipoImpresoraID = 3");
        // The models without a definition of their own print the generic sheet.
        QTemporaryDir definiciones;
        for (const QString nombre : {"HojaRutaCero.json", "HojaRuta_qr.json"})
            QFile::copy(":/reportes/HojaRutaGenerica.json", definiciones.filePath(nombre));
        // The definitions folder is static state. It is reset right after printing, before the
        // comparisons, because a failed QCOMPARE returns at once and would leave later tests with
        // the path of a deleted folder.
        ControlReporte::SetCarpetaDefiniciones(definiciones.path());
        Seteo(tipoImpresora);
        QStringList propiedades;
        const QObject* control = &s.control;
        // The values are copied while the window is open, since it may be gone once Imprimir
        // returns. oCrystal is compared by address, to show that the window received this same
        // control.
        Plataforma::GanchoModal::Guionar("frmHojaDeRutaMirn", [&propiedades, control](QWidget* w) {
            propiedades = {w->property("Empresa").toString(), w->property("Servicio").toString(),
                           w->property("Fecha").toString(), w->property("Llama").toString(),
                           QString::number(w->property("ModeloId").toInt()),
                           w->property("oCrystal").value<QObject*>() == control ? "control" : "otro",
                           w->property("VacioLinea").toBool() ? "vacío" : "servicio"};
        });
        ControlReporte* reporte = &s.control;
        s.Imprimir(reporte);
        ControlReporte::SetCarpetaDefiniciones(QString());
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{ventana});
        // For the two preview rows the script isn't run and propiedades stays empty, so there is
        // nothing to compare.
        if (ventana == "frmHojaDeRutaMirn")
            QCOMPARE(propiedades, QStringList({"ZOL", "1020", "05/09/2024 22:30", "Trafico", "7", "control", "servicio"}));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void elProgramaDeReportesSegunElSistema_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("ancho");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QString>("elegido");
        const QStringList todos = {"AplicacionReportes.exe", "AplicacionReportes32.exe", "AplicacionReportes64.exe"};
        QTest::newRow("16 de 64 bits") << "16" << "64" << todos << "AplicacionReportes64.exe";
        QTest::newRow("10 de 32 bits") << "10" << "32" << todos << "AplicacionReportes32.exe";
        // The 64-bit program falls back to the common one when absent, but not to the 32-bit one:
        // the next row has just that program and expects no path.
        QTest::newRow("16 sin el de 64") << "16" << "64" << QStringList{"AplicacionReportes.exe"} << "AplicacionReportes.exe";
        QTest::newRow("16 sin ninguno") << "16" << "64" << QStringList{"AplicacionReportes32.exe"} << "";
        QTest::newRow("14 de otro ancho") << "14" << "128" << todos << "AplicacionReportes.exe";
        QTest::newRow("18 toma el común") << "18" << "64" << todos << "AplicacionReportes.exe";
        // Just the 64-bit program is present, so the empty result shows that a code that isn't a
        // number doesn't select by width, even with a width of 64.
        QTest::newRow("código que no es número") << "x" << "64" << QStringList{"AplicacionReportes64.exe"} << "";
        // The search ignores case, and the path returned keeps the name as it is written on disk.
        QTest::newRow("otras letras") << "5" << "64" << QStringList{"aplicacionreportes.EXE"} << "aplicacionreportes.EXE";
    }
    void elProgramaDeReportesSegunElSistema()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, ancho);
        QFETCH(QStringList, presentes);
        QFETCH(QString, elegido);
        ConfiguracionPC::CodigoSistemaOperativo = codigo;
        ConfiguracionPC::AnchoProcesador = ancho;
        for (const QString& nombre : presentes)
            ProgramaDeReportes(nombre);
        const QString ruta = FuncionesVarias::RutaAplicacionReportes();
        // An empty path means that no program was found. Otherwise the name alone is compared,
        // because the temporary folder changes from run to run.
        QCOMPARE(ruta.isEmpty() ? QString() : QFileInfo(ruta).fileName(), elegido);
    }

    void elComentarioDeLaHojaSeAbreConSuServicio()
    {
        SesionHojaDeRuta s;
        // The id is taken from the service row the session has just inserted, so the comment hangs
        // from service 1020 without the test having to know the id the server gave it.
        s.servidor.EjecutarSql("INSERT INTO ServiciosHojaRutaCabecera (ServicioId, Comentario, AltaUsuario, AltaFecha) "
                               "SELECT ServicioId, 'Cambio de chofer en Rosario', 'PEREZ', '2024-09-01 10:00:00' "
                               "FROM Servicios WHERE Servicio = '1020'");
        QStringList propiedades;
        Plataforma::GanchoModal::Guionar("frmServiciosHojaRutaCabecera", [&](QWidget* w) {
            propiedades = {w->windowTitle(), w->property("Empresa").toString(), w->property("Servicio").toString(),
                           w->property("Fecha").toString(), w->property("Llama").toString(),
                           w->property("VacioLinea").toBool() ? "1" : "0",
                           w->findChild<QPlainTextEdit*>("txtComentario")->toPlainText()};
        });
        // The call is given company, service number and departure, not the id, so the comment text
        // read by the script also proves that the window found the right service.
        NEEDED::MostrarHojaDeRutaCabecera("ZOL", "1020", "05/09/2024 22:30", "Trafico", false);
        QCOMPARE(propiedades, QStringList({"Comentario en Hoja de Ruta", "ZOL", "1020", "05/09/2024 22:30", "Trafico", "0",
                                           "Cambio de chofer en Rosario"}));
    }
};
// A class with Q_OBJECT declared in a .cpp needs its generated moc file included in that same
// .cpp, hence the include that follows.
ZOLM_PRUEBA(PruebaHojaDeRuta)
#include "tst_HojaDeRuta.moc"
