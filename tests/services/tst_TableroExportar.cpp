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

        // A file that cannot be written.
        Pruebas::LimpiarGanchos();
        GuionarDialogo(carpeta.filePath("no/hay/carpeta.xlsx"));
        t->ExportarGrillaExcel();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Se ha producido un error al intentar exportar la grilla.\nIntente nuevamente"});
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
