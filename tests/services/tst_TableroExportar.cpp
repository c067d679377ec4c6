// The board's grid taken out: copied to the clipboard as the grid shows it,
// and exported to a spreadsheet under the name typed (".xlsx" added when it
// has no extension), with the question before replacing a file and the
// offer to open it, which says so when no program can.
#include "Pruebas.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QUrl>

#include "TableroDePrueba.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"

namespace {

// Plays the save dialog: types the whole path in its name box and accepts it.
void GuionarDialogo(const QString& archivo)
{
    Plataforma::GanchoModal::Guionar("dlgExportarGrilla", [archivo](QWidget* w) {
        auto* nombre = w->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(nombre);
        nombre->setText(archivo);
        static_cast<QDialog*>(w)->accept();
    });
}

// Catches what the desktop would open.
class AbridorDePrueba : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abiertos;
public Q_SLOTS:
    void abrir(const QUrl& url) { abiertos << url; }
};

// Today's services of the session's company.
void Buscar(frmServiciosEnVenta& t) { t.BuscarServicios(); }

} // namespace

class PruebaTableroExportar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiaLaGrillaComoSeVe()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        Buscar(*t);
        QVERIFY(t->dxDBGrid1->CantidadFilas() > 1);
        t->dxDBGrid1->FijarColumnaVisible("Ori", false);
        t->mnuCopiarGrillaAlPortapapeles_Click();
        const QString texto = QGuiApplication::clipboard()->text();
        QCOMPARE(texto, t->dxDBGrid1->TextoPortapapeles());
        const QStringList lineas = texto.split("\r\n");
        QCOMPARE(lineas.size(), t->dxDBGrid1->CantidadFilas() + 1);
        QVERIFY(!lineas.last().isEmpty());
        const QStringList titulos = lineas.first().split('\t');
        QVERIFY(titulos.contains("Des") && !titulos.contains("Ori"));
        QVERIFY(!titulos.contains("HD_Empresa"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void exportaBajoElNombreEscritoConSuExtension()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        // Nothing searched: the guard's message, no dialog.
        t->ExportarGrillaExcel();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe realizar una búsqueda"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());

        Buscar(*t);
        Pruebas::LimpiarGanchos();
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath("servicios de hoy");
        GuionarDialogo(archivo);
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        t->ExportarGrillaExcel();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"dlgExportarGrilla"});
        QVERIFY2(Pruebas::LeerArchivo(archivo + ".xlsx").startsWith("PK"), qPrintable(Pruebas::TextosMostrados().join('|')));
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"servicios de hoy.xlsx"});
        const auto& mostrados = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(mostrados.size(), 1);
        QCOMPARE(mostrados[0].texto, "Fin de la exportación. ¿Desea abrir el archivo?");
        QCOMPARE(mostrados[0].titulo, "Exportación");
        QCOMPARE(mostrados[0].botones, vb::vbYesNo);
        QCOMPARE(mostrados[0].icono, vb::vbQuestion);

        // Cancelling the dialog says nothing.
        Pruebas::LimpiarGanchos();
        t->ExportarGrillaExcel();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"dlgExportarGrilla"});
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // A name whose folder cannot take the file is refused in the dialog,
    // which stays open on what was typed; the name corrected is written.
    void unaCarpetaQueNoSirveSeDiceYElNombreQueda_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("carpeta que falta") << "no/hay/grilla.xlsx" << "No existe la carpeta %1/no/hay.";
        QTest::newRow("un archivo por carpeta") << "nota.txt/grilla.xlsx" << "%1/nota.txt no es una carpeta.";
    }
    void unaCarpetaQueNoSirveSeDiceYElNombreQueda()
    {
        QFETCH(QString, ruta);
        QFETCH(QString, motivo);
        SesionTablero s;
        auto t = s.TableroVisible();
        Buscar(*t);
        QTemporaryDir carpeta;
        Pruebas::EscribirArchivo(carpeta.filePath("nota.txt"), "nota");
        const QString mala = carpeta.filePath(ruta), buena = carpeta.filePath("grilla.xlsx");
        Pruebas::LimpiarGanchos();
        QStringList alRechazar;
        QString nombreTrasRechazo;
        bool abiertoTrasRechazo = false;
        Plataforma::GanchoModal::Guionar("dlgExportarGrilla", [&](QWidget* w) {
            auto* nombre = w->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(nombre);
            QVERIFY(Usuario::EscribirSobre(nombre, mala));
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
            alRechazar = Pruebas::TextosMostrados();
            abiertoTrasRechazo = w->isVisible();
            nombreTrasRechazo = nombre->text();
            QVERIFY(Usuario::EscribirSobre(nombre, buena));
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        });
        Plataforma::GanchoMensajes::Responder(vb::vbOK);
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        t->ExportarGrillaExcel();
        QCOMPARE(alRechazar, QStringList{"Se ha producido un error al intentar exportar la grilla.\nIntente nuevamente\n\n" +
                                         motivo.arg(QDir::toNativeSeparators(carpeta.path()))});
        QVERIFY(abiertoTrasRechazo);
        QCOMPARE(nombreTrasRechazo, mala);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"dlgExportarGrilla"});
        QVERIFY(!QFileInfo::exists(mala));
        QVERIFY(Pruebas::LeerArchivo(buena).startsWith("PK"));
        QCOMPARE(Pruebas::TextosMostrados().value(1), "Fin de la exportación. ¿Desea abrir el archivo?");
        QCOMPARE(Pruebas::TextosMostrados().size(), 2);
    }

    // The dialog opens in the user's documents folder (the home folder when
    // there is none), never the program's working folder; then in the folder
    // the user saved to last.
    void abreEnDocumentosYLuegoEnLaUltimaCarpeta()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        Buscar(*t);
        Pruebas::LimpiarGanchos();
        const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString esperada = QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
        QVERIFY(QFileInfo(esperada).canonicalFilePath() != QFileInfo(QDir::currentPath()).canonicalFilePath());
        QString abierta;
        const auto verCarpeta = [&abierta] {
            Plataforma::GanchoModal::Guionar("dlgExportarGrilla", [&abierta](QWidget* w) {
                abierta = static_cast<QFileDialog*>(w)->directory().absolutePath();
                static_cast<QDialog*>(w)->reject();
            });
        };
        verCarpeta();
        t->ExportarGrillaExcel();
        QCOMPARE(abierta, QDir(esperada).absolutePath());

        QTemporaryDir carpeta;
        GuionarDialogo(carpeta.filePath("servicios"));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        t->ExportarGrillaExcel();
        QVERIFY(QFileInfo::exists(carpeta.filePath("servicios.xlsx")));
        verCarpeta();
        t->ExportarGrillaExcel();
        QCOMPARE(abierta, QDir(carpeta.path()).absolutePath());
    }

    void preguntaAntesDeReemplazar()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        Buscar(*t);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath("grilla.xlsx");
        Pruebas::EscribirArchivo(archivo, "anterior");

        // No: the dialog comes back (and is cancelled); the file stays.
        Pruebas::LimpiarGanchos();
        GuionarDialogo(archivo);
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        t->ExportarGrillaExcel();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), (QStringList{"dlgExportarGrilla", "dlgExportarGrilla"}));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El archivo grilla.xlsx ya existe. ¿Desea reemplazarlo?"});
        QCOMPARE(Pruebas::LeerArchivo(archivo), QByteArray("anterior"));

        // Yes: replaced; then Yes to open it with the desktop's program.
        Pruebas::LimpiarGanchos();
        AbridorDePrueba abridor;
        QDesktopServices::setUrlHandler("file", &abridor, "abrir");
        GuionarDialogo(archivo);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t->ExportarGrillaExcel();
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY(Pruebas::LeerArchivo(archivo).startsWith("PK"));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"El archivo grilla.xlsx ya existe. ¿Desea reemplazarlo?",
                                                          "Fin de la exportación. ¿Desea abrir el archivo?"}));
        QCOMPARE(abridor.abiertos, QList<QUrl>{QUrl::fromLocalFile(archivo)});

        // With no program for the file, Yes is told so.
        Pruebas::LimpiarGanchos();
        GuionarDialogo(archivo);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t->ExportarGrillaExcel();
        QCOMPARE(Pruebas::TextosMostrados().value(2),
                 "No hay en este equipo un programa para abrir el archivo:\n" + QDir::toNativeSeparators(archivo));
    }
};

ZOLM_PRUEBA(PruebaTableroExportar)

#include "tst_TableroExportar.moc"
