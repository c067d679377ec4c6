// The report choices and Reportes.Zolm: a choice written and then followed
// by the route sheet's lookup, other companies' lines kept, a file that
// cannot be read never overwritten, texts that would break a line made safe,
// and the file replaced whole (never rewritten in place).
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "Administracion.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "admin/frmReportesUsuarios.h"
#include "platform/ArchivosPrograma.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/SistemaOperativo.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Reportes.h"

class PruebaReportesUsuarios : public QObject {
    Q_OBJECT
    QTemporaryDir m_programa;

    QString Archivo() const { return m_programa.filePath("Reportes.Zolm"); }

    // The window as the main window opens it, with the script played while it shows.
    static void Abrir(const std::function<void(frmReportesUsuarios&)>& guion)
    {
        frmReportesUsuarios v;
        v.Empresa = QStringLiteral("ZOL");
        v.ModoAplicacion = 1;
        Plataforma::GanchoModal::Guionar("frmReportesUsuarios", [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(&v));
            guion(v);
        });
        Plataforma::MostrarModal(&v);
    }
    // Picks an entry of the row's Tipo list as the user does: its list opened
    // and the entry taken. An empty choice, which the list does not offer, is
    // the cell emptied and its choice handler run.
    static void Elegir(frmReportesUsuarios& v, int fila, const QString& texto)
    {
        if (!texto.isEmpty()) {
            QVERIFY(Usuario::ElegirEnCelda(v.grdReportes, 5, fila, texto));
            return;
        }
        v.grdReportes->SetText(5, fila, texto);
        v.ElegirTipo(fila);
    }

private Q_SLOTS:
    void init()
    {
        Plataforma::FijarCarpetaPrograma(m_programa.path());
        QFile::remove(Archivo());
        QDir(Archivo()).removeRecursively();
    }
    void cleanupTestCase() { Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma()); }

    void laEleccionLaSigueLaHojaDeRuta()
    {
        Administracion::Cliente c;
        Abrir([](frmReportesUsuarios& v) {
            QCOMPARE(v.windowTitle(), QString("Reportes Usuarios - ZOL"));
            QCOMPARE(v.cmbEmpresa->currentText().left(3), QString("ZOL"));
            QCOMPARE(v.grdReportes->MaxRows(), 3);
            QCOMPARE(v.grdReportes->GetText(2, 1), QString("Hoja de Ruta"));
            QCOMPARE(v.grdReportes->GetText(2, 2), QString("Reintegros"));
            QCOMPARE(v.grdReportes->GetText(2, 3), QString("Manifiesto Internacional"));
            Elegir(v, 1, "Hoja de ruta por tramos");
            QCOMPARE(v.grdReportes->GetText(3, 1), QString("3"));
            QCOMPARE(v.grdReportes->GetText(6, 1), QString("3"));
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        });
        QCOMPARE(Pruebas::LeerArchivo(Archivo()), QByteArray("ZOL, 1, Hoja de Ruta, 3, 0, Hoja de ruta por tramos, 3\r\n"));
        const int indice = FuncionesVarias::BuscarSeteoImpresion("ZOL", 1);
        QCOMPARE(FuncionesVarias::ObtenerModeloReporte("ZOL", indice), QString("HojaRutaMirn.rpt"));
        // Opened again, the row shows the choice.
        Abrir([](frmReportesUsuarios& v) {
            QCOMPARE(v.grdReportes->GetText(5, 1), QString("Hoja de ruta por tramos"));
            QVERIFY(Usuario::Pulsar(v.cmdCancelar));
        });
    }

    void lasLineasDeOtrasEmpresasQuedan()
    {
        Administracion::Cliente c;
        Pruebas::EscribirArchivo(Archivo(), "RPA, 1, Hoja de Ruta, 1, 0, Hoja de ruta con comentario de cabecera, 0\r\n"
                                            "zol , 1, Hoja de Ruta, 1, 0, Hoja de ruta gen\xe9rica, 0\r\n"
                                            "ZOL, 1, Ya no existe, 9, 0, Otra, 0\r\n"
                                            "XYZ, 3, Manifiesto, 2, 1, Laser, 4\r\n");
        Abrir([](frmReportesUsuarios& v) {
            QCOMPARE(v.grdReportes->GetText(5, 1), QString("Hoja de ruta genérica"));
            Elegir(v, 1, "Hoja de ruta térmica con código QR");
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        });
        QCOMPARE(Pruebas::LeerArchivo(Archivo()),
                 QByteArray("RPA, 1, Hoja de Ruta, 1, 0, Hoja de ruta con comentario de cabecera, 0\r\n"
                            "XYZ, 3, Manifiesto, 2, 1, Laser, 4\r\n"
                            "ZOL, 1, Hoja de Ruta, 2, 0, Hoja de ruta t\xe9rmica con c\xf3" "digo QR, 2\r\n"));
    }

    // A kind chosen, then another company from the combo: asked about once;
    // "No" keeps the company and the choice; "Sí" lists the other company's
    // reports; nothing is written.
    void otraEmpresaConEleccionesPreguntaAntes()
    {
        Administracion::Cliente c;
        Abrir([](frmReportesUsuarios& v) {
            const QString zol = v.cmbEmpresa->currentText();
            const int i = v.cmbEmpresa->findText("RPA", Qt::MatchStartsWith);
            QVERIFY2(i >= 0, "the demo user has no company RPA");
            const QString rpa = v.cmbEmpresa->itemText(i);
            Elegir(v, 1, "Hoja de ruta por tramos");
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            QVERIFY(!Usuario::ElegirDeLista(v.cmbEmpresa, rpa));   // refused: the combo shows ZOL back
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
            QCOMPARE(v.cmbEmpresa->currentText(), zol);
            QCOMPARE(v.grdReportes->GetText(5, 1), QString("Hoja de ruta por tramos"));

            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::ElegirDeLista(v.cmbEmpresa, rpa));
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
            QCOMPARE(v.cmbEmpresa->currentText(), rpa);
            QVERIFY(!v.HayCambiosSinGuardar());
            QVERIFY(Usuario::Pulsar(v.cmdCancelar));
        });
        QVERIFY(!QFile::exists(Archivo()));
    }

    void laFilaSinEleccionNoSeEscribe()
    {
        Administracion::Cliente c;
        Pruebas::EscribirArchivo(Archivo(), "ZOL, 1, Hoja de Ruta, 1, 0, Hoja de ruta gen\xe9rica, 0\r\n");
        Abrir([](frmReportesUsuarios& v) {
            Elegir(v, 1, QString());
            v.grdReportes->SetText(5, 1, QString());
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        });
        QCOMPARE(Pruebas::LeerArchivo(Archivo()), QByteArray());
    }

    // A file there that cannot be read is never replaced: its other lines would be lost.
    void unArchivoIlegibleNoSePisa()
    {
        Administracion::Cliente c;
        QVERIFY(QDir().mkpath(Archivo()));
        bool abierta = false;
        Abrir([&](frmReportesUsuarios& v) {
            Elegir(v, 1, "Hoja de ruta por tramos");
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            abierta = v.isVisible();
            // The kinds chosen are still unsaved: leaving asks, and "Sí" leaves them.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(v.cmdCancelar));
            QTRY_VERIFY(!v.isVisible());
        });
        QVERIFY(abierta);
        QVERIFY(QFileInfo(Archivo()).isDir());
        QCOMPARE(Administracion::Mensajes(),
                 QStringList({"El archivo Reportes.Zolm no debe ser de solo lectura",
                              "No se pudo leer el archivo Reportes.Zolm: no se guardaron los cambios",
                              Pruebas::kPerderCambios}));
    }

    void losTextosQueRompenLaLineaSeLimpian()
    {
        Administracion::Cliente c;
        c.Sql("UPDATE ReportesModelos SET Descripcion = '\"Hoja, por' || char(13) || char(10) || 'tramos' "
              "WHERE Empresa = 'ZOL' AND TipoImpresoraID = 3");
        Abrir([](frmReportesUsuarios& v) {
            Elegir(v, 1, "\"Hoja, por\r\ntramos");
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        });
        QCOMPARE(Pruebas::LeerArchivo(Archivo()), QByteArray("ZOL, 1, Hoja de Ruta, 3, 0, Hoja  por  tramos, 3\r\n"));
        QVERIFY(FuncionesVarias::CargarReportesUsuario());
        QCOMPARE(FuncionesVarias::ReportesUsuario.size(), 2);
        QCOMPARE(FuncionesVarias::ReportesUsuario[1][6], QString("3"));
    }

    // The old file stays whole until the new one is complete: the new one is
    // another file renamed over it, never the old one rewritten.
    void elArchivoSeReemplazaEntero()
    {
        Pruebas::EscribirArchivo(Archivo(), "RPA, 1, Hoja de Ruta, 1, 0, Cabecera, 0\r\n");
        const Plataforma::HuellaArchivo antes = Plataforma::HuellaDeArchivo(Archivo());
        QVERIFY(antes.existe);
        QVERIFY(FuncionesVarias::GuardarReportesUsuario({{"ZOL", "1", "Hoja de Ruta", "1", "0", "Genérica", "0"}}));
        const Plataforma::HuellaArchivo despues = Plataforma::HuellaDeArchivo(Archivo());
        QVERIFY(despues.existe);
        QVERIFY(antes.nodo != despues.nodo);
        QCOMPARE(QDir(m_programa.path()).entryList(QDir::Files), QStringList{"Reportes.Zolm"});
        QCOMPARE(Pruebas::LeerArchivo(Archivo()), QByteArray("ZOL, 1, Hoja de Ruta, 1, 0, Gen\xe9rica, 0\r\n"));
    }

    void elNombreDelReporteNoSaleDeLaCarpeta_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("archivo");
        QTest::newRow("simple") << "HojaRutaMirn.rpt" << "HojaRutaMirn.rpt";
        QTest::newRow("con carpeta") << "../../etc/HojaRutaMirn.rpt" << "HojaRutaMirn.rpt";
        QTest::newRow("con barras de Windows") << "C:\\Reportes\\Hoja.rpt" << "Hoja.rpt";
        QTest::newRow("sólo subir") << ".." << "";
    }
    void elNombreDelReporteNoSaleDeLaCarpeta()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, archivo);
        QCOMPARE(FuncionesVarias::ArchivoReporte(nombre), QDir(m_programa.path()).filePath(archivo));
    }
};

ZOLM_PRUEBA(PruebaReportesUsuarios)
#include "tst_ReportesUsuarios.moc"
