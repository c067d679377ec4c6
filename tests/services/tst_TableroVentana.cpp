// The board window: what its load leaves, the switches of its design
// procedure, the rights of its commands, the per-user layout file and its
// reset, its keys and its exit.
#include "Pruebas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>

#include "TableroDePrueba.h"
#include "platform/RelojSistema.h"
#include "ui/ConjuntoPermisos.h"

namespace {

// Reads a combo's texts in their order, so that one comparison covers the count, the texts and the
// sorting.
QStringList ItemsTablero(const QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

} // namespace

// Each test opens its own SesionTablero, changes the database or the user's files before asking it
// for a board, and then reads the board's public controls and flags. Tests of what persists open a
// second board in the same session, because the layout file outlives the first one.
class PruebaTableroVentana : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each test function and before each row of a data-driven one. The
    // hooks are static state shared by the tests, so messages and answers left by one would
    // otherwise be counted in the next.
    void init() { Pruebas::LimpiarGanchos(); }

    void laCargaDejaListasValoresEInterruptores()
    {
        SesionTablero s;
        auto t = s.Tablero();
        // Comes first so that a message shown while loading is reported with its text, before the
        // fields it may have left unfilled are checked.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(t->windowTitle(), QString("Servicios en Venta"));
        QCOMPARE(t->Te_fec_desde->Fecha(), RelojSistema::Hoy());
        QCOMPARE(t->TE_fec_hasta->Fecha(), RelojSistema::Hoy());
        QCOMPARE(t->txtHoraDesde->text(), QString("00:00"));
        QCOMPARE(t->txtHoraHasta->text(), QString("23:59"));
        QVERIFY(t->chkTodos->isChecked());
        QVERIFY(t->optTipoFecha[0]->isChecked() && t->optTipoFecha[0]->font().bold() && !t->optTipoFecha[1]->font().bold());
        // The design procedure's lists, in its result sets' order.
        QCOMPARE(ItemsTablero(t->cmbEmpresa), (QStringList{"RPA Rápido Pampeano", "ZOL Zolm Bus"}));
        QCOMPARE(t->cmbEmpresa->currentText(), QString("ZOL Zolm Bus"));
        QVERIFY(!t->chkTodasEmpresas->isChecked());
        QVERIFY(t->cmbParadaOrigen->count() > 40);
        // The four other stop combos must offer exactly the origin's list, in the same order; the
        // origin's own list is only checked for its size.
        for (const CuadroCombo* c : {t->cmbParadaDestino, t->cmbParadaPasaPor, t->cmbParadaPasaPor2, t->cmbParadaNoPasaPor})
            QCOMPARE(ItemsTablero(c), ItemsTablero(t->cmbParadaOrigen));
        QCOMPARE(t->cboRegionOrigen->count(), s.Valor("SELECT count(*) FROM Regiones").toInt());
        QCOMPARE(ItemsTablero(t->cmbPool), (QStringList{"PATL Pool Atlántico", "PCUY Pool Cuyo", "PNOA Pool Noroeste"}));
        QCOMPARE(ItemsTablero(t->cmbCalidades), (QStringList{"CA Cama", "CS Cama Suite", "EJ Ejecutivo", "SC Semicama"}));
        QCOMPARE(ItemsTablero(t->cmbTipoServicio), (QStringList{"E Especial", "I Internacional", "P Público", "T Turismo"}));
        // The line and group lists wait for a company to be chosen; the offices do not.
        QCOMPARE(t->cmbLineas->count(), 0);
        QCOMPARE(t->cmbGruposServicios->count(), 0);
        QCOMPARE(ItemsTablero(t->cmbAgenciasTrafico).size(), 6);
        QVERIFY(t->chkTodasAgencias->isChecked());
        // The offices are listed but none is chosen, which agrees with the "all offices" box being
        // checked.
        QVERIFY(t->cmbAgenciasTrafico->currentText().isEmpty());
        QVERIFY(t->PermisoTarjetasTacografo && t->GPSHabilitado && t->UtilizaNroOrdenAuto);
        QVERIFY(!t->Cargando && !t->SalirPresionado && !t->Exito);
        QVERIFY(t->picFiltrosGeograficos->isHidden());
        QVERIFY(!t->FiltroGeograficoMarcado());
        QCOMPARE(t->dxDBGrid1->CantidadFilas(), 0);
        QVERIFY(t->ConexionBusqueda.isEmpty());
        QCOMPARE(t->Gr_MaeCam->MaxRows(), 0);
        QCOMPARE(t->SSPanel3->Textos().size(), 18);
        QCOMPARE(t->cryReporte551.Connect.left(9), QString("DATABASE="));
    }

    // The rows feed the two stored options and the flags expected from them. A card permission
    // counts when it is above zero, and the GPS option counts when it is "1".
    void losInterruptoresDelDisenio_data()
    {
        QTest::addColumn<QString>("tarjetas");
        QTest::addColumn<QString>("gps");
        QTest::addColumn<bool>("permisoTarjetas");
        QTest::addColumn<bool>("gpsHabilitado");
        QTest::newRow("cero y no") << "0" << "0" << false << false;
        // Neither "not zero" nor "not empty" is enough: -3 and "S" must both leave their switch
        // off.
        QTest::newRow("negativo y otro texto") << "-3" << "S" << false << false;
        QTest::newRow("positivo y uno") << "2" << "1" << true << true;
    }
    void losInterruptoresDelDisenio()
    {
        QFETCH(QString, tarjetas);
        QFETCH(QString, gps);
        QFETCH(bool, permisoTarjetas);
        QFETCH(bool, gpsHabilitado);
        SesionTablero s;
        // The options have to be in the table before the board is created, since its load is what
        // turns them into flags.
        s.Sql("UPDATE ServiciosEnVentaOpciones SET PermisoTarjetasTacografo = " + tarjetas + ", GPSHabilitado = '" + gps
              + "' WHERE Empresa = 'ZOL'");
        auto t = s.Tablero();
        QCOMPARE(t->PermisoTarjetasTacografo, permisoTarjetas);
        QCOMPARE(t->GPSHabilitado, gpsHabilitado);
        QCOMPARE(t->mnuConsultarGPS->isVisible(), gpsHabilitado);
        QCOMPARE(t->mnuSepGPS->isVisible(), gpsHabilitado);
        // The copy command does not depend on the GPS option, so it shows that the hidden entries
        // are not due to the whole menu being hidden.
        QVERIFY(t->mnuCopiarGrillaAlPortapapeles->isVisible());
    }

    void losDerechosDeLosComandosSonLosDelUsuario()
    {
        {
            // The supervisor's session lives in its own block, so that it has ended before the
            // dispatcher's begins.
            SesionTablero s;
            auto t = s.Tablero();
            QCOMPARE(t->Derechos->Otorgados().size(), 78);
        }
        SesionTablero s("DESPACH", "1003");
        auto t = s.Tablero();
        QVERIFY(t->Derechos->Tiene("cmdAsignarUnidades"));
        QVERIFY(!t->Derechos->Tiene("cmdModificarEstadosMasivo"));
        QVERIFY(!t->Derechos->Tiene("cmdInformes"));
        // A name that is not a known command counts as not granted, so a misspelled one denies
        // instead of allowing.
        QVERIFY(!t->Derechos->Tiene("noExiste"));
        QCOMPARE(t->Derechos->Otorgados().size(), 70);
        // The same rights are also asked for by their spoken names: "Asignar Micros" is granted
        // like cmdAsignarUnidades, and "Modificar Estados Masivo" is denied like
        // cmdModificarEstadosMasivo.
        QVERIFY(t->TienePermiso("Asignar Micros"));
        QVERIFY(!t->TienePermiso("Modificar Estados Masivo"));
    }

    // The arrangement is the user's own file: in the user's data folder, never
    // in the program's folder every user of an installation shares, found
    // there whatever the case of its name, under the user name with its path
    // characters escaped.
    void elArregloDeLaGrillaSeGuardaPorUsuario()
    {
        SesionTablero s;
        const QString archivo = s.programa.filePath("usuario/SUPERVGrillaServiciosEnVentaV0342.Zolm");
        {
            auto t = s.TableroVisible();
            QCOMPARE(t->ArchivoConfiguracionGrilla(), archivo);
            // Opening the board does not create the file; it appears when the window is left, as
            // checked after the click below.
            QVERIFY(!QFile::exists(archivo));
            t->dxDBGrid1->Agrupar({"Ori"});
            // A width of 321 is set by hand so that the second board can show it was read from the
            // file, along with the grouping.
            t->dxDBGrid1->Cabecera()->resizeSection(t->dxDBGrid1->ColumnaDeCampo("Camino"), 321);
            t->cmdSalir->click();
            QVERIFY(!t->isVisible());
            QVERIFY(QFile::exists(archivo));
        }
        // entryList with QDir::Files leaves folders out, so the "usuario" folder does not count
        // here; only a file written beside it would.
        QCOMPARE(QDir(s.programa.path()).entryList(QDir::Files), QStringList());
        // A user typed in lower case and with blanks has the same file, whatever its name's case.
        const QString otroCaso = s.programa.filePath("usuario/supervGrillaServiciosEnVentaV0342.zolm");
        // Only the case of the name changes. The board must then find and use this file, not start
        // a new one under the usual spelling.
        QVERIFY(QFile::rename(archivo, otroCaso));
        s.app.Usuario = "  superv ";
        auto t = s.TableroVisible();
        QCOMPARE(t->ArchivoConfiguracionGrilla(), otroCaso);
        QCOMPARE(t->dxDBGrid1->CamposAgrupados(), QStringList{"Ori"});
        QCOMPARE(t->dxDBGrid1->Cabecera()->sectionSize(t->dxDBGrid1->ColumnaDeCampo("Camino")), 321);
        // The path follows the user name at the time of the call, so the open board can be asked
        // again. Letters go to upper case and the dots stay, while "/" becomes %2F, ":" %3A, "*"
        // %2A, "%" %25 and "\" %5C. The ".." therefore remains part of a file name and cannot
        // climb out of the folder.
        s.app.Usuario = "../a/b:c*%\\";
        QCOMPARE(t->ArchivoConfiguracionGrilla(),
                 s.programa.filePath("usuario/..%2FA%2FB%3AC%2A%25%5CGrillaServiciosEnVentaV0342.Zolm"));
    }

    // A layout that groups by every field leaves the board inside the screen:
    // the group panel never widens it.
    void unArregloQueAgrupaPorTodoCabeEnLaPantalla()
    {
        SesionTablero s;
        QStringList campos;
        {
            auto t = s.Tablero();
            // Internal columns are left out, so the layout groups by the fields of the ordinary
            // columns only.
            for (const auto& columna : t->dxDBGrid1->Columnas())
                if (!columna.Interna)
                    campos << columna.Campo;
        }
        QVERIFY(campos.size() > 40);
        // The file is written by hand with just a version and the groups, and before the board
        // opens, since the layout is applied while opening.
        const QJsonObject disenio{{"version", 1}, {"grupos", QJsonArray::fromStringList(campos)}};
        Pruebas::EscribirArchivo(s.programa.filePath("usuario/SUPERVGrillaServiciosEnVentaV0342.Zolm"),
                                 QJsonDocument(disenio).toJson());
        auto t = s.TableroVisible();
        // Proves that the layout was really applied; without it the width checks below would pass
        // on an ungrouped board.
        QCOMPARE(t->dxDBGrid1->CamposAgrupados().size(), campos.size());
        // The narrowest the board can be fits a screen 1366 wide, as without the layout.
        QVERIFY(t->frameGeometry().width() <= t->screen()->availableGeometry().width());
        QVERIFY(t->minimumSizeHint().width() <= 1366);
        QVERIFY(t->minimumWidth() <= 1366);
    }

    // The board opens maximized; restored from maximized by the user it
    // still fits the work area with its frame, "&Volver" in reach.
    void restauradoCabeEnElArea()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        QVERIFY(t->isMaximized());
        QVERIFY(Usuario::Restaurar(t.get()));
        // The window system may report the restored state later, so this waits for it instead of
        // reading it at once.
        QTRY_VERIFY(!t->isMaximized());
        QCOMPARE(Pruebas::FueraDelArea(*t), QString());
        // The button's far corner is translated to window coordinates; if it lies inside the
        // window, the button has not been pushed past the right or bottom edge.
        const QPoint esquina = t->cmdSalir->mapTo(t.get(), t->cmdSalir->rect().bottomRight());
        QVERIFY(t->rect().contains(esquina));
    }

    // Both answers run through the same steps: "yes" must delete the file and keep the closing
    // board from writing it again, and "no" must leave everything as it was.
    void laConfiguracionOriginalBorraElArregloYNoLoVuelveAGuardar_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("si") << int(vb::vbYes);
        QTest::newRow("no") << int(vb::vbNo);
    }
    void laConfiguracionOriginalBorraElArregloYNoLoVuelveAGuardar()
    {
        QFETCH(int, respuesta);
        SesionTablero s;
        const QString archivo = s.programa.filePath("usuario/SUPERVGrillaServiciosEnVentaV0342.Zolm");
        {
            // The first board only serves to leave a layout grouped by "Des" on disk for the
            // second one to load.
            auto t = s.TableroVisible();
            t->dxDBGrid1->Agrupar({"Des"});
            t->close();
        }
        auto t = s.TableroVisible();
        // The answer is queued before the command runs, because the question is asked and answered
        // inside trigger().
        Plataforma::GanchoMensajes::Responder(respuesta);
        t->mnuPopConfiguracionPorDefecto->trigger();
        const bool si = respuesta == vb::vbYes;
        QVERIFY(!Pruebas::TextosMostrados().isEmpty());
        // first() is used because answering yes adds a second message, which is checked with
        // last() further down.
        QCOMPARE(Pruebas::TextosMostrados().first(), QString("¿Desea volver a la configuración original?"));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().botones, int(vb::vbYesNo));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().icono, int(vb::vbQuestion));
        QCOMPARE(QFile::exists(archivo), !si);
        QCOMPARE(t->ConfiguracionOriginal, si);
        QCOMPARE(t->mnuPopConfiguracionPorDefecto->isVisible(), !si);
        QCOMPARE(t->mnuSepConfiguracion->isVisible(), !si);
        if (si)
            QCOMPARE(Pruebas::TextosMostrados().last(),
                     QString("Para ver la configuración original debe salir y volver a entrar a la pantalla.  No se grabarán "
                             "los cambios en la configuración al salir"));
        // The grid keeps its look until the window opens again.
        QCOMPARE(t->dxDBGrid1->CamposAgrupados(), QStringList{"Des"});
        // Closing is when a layout is normally saved. After a yes the file must still be missing
        // here, which shows that ConfiguracionOriginal holds the saving back.
        t->close();
        QCOMPARE(QFile::exists(archivo), !si);
        // A new board shows the outcome: no grouping after a yes, "Des" after a no.
        auto otra = s.Tablero();
        QCOMPARE(otra->dxDBGrid1->CamposAgrupados(), si ? QStringList() : QStringList{"Des"});
    }

    void lasTeclasDeLaVentana()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        // Escape with the panel closed does nothing; with it open it closes it.
        QTest::keyRelease(t->cmbEmpresa, Qt::Key_Escape);
        QVERIFY(t->isVisible() && t->picFiltrosGeograficos->isHidden());
        t->AlternarFiltrosGeograficos();
        QVERIFY(!t->picFiltrosGeograficos->isHidden());
        // Opening the panel moves the focus into it, to the region of origin, so the keys sent
        // next start from where the user would be.
        QCOMPARE(QApplication::focusWidget(), t->cboRegionOrigen);
        QTest::keyRelease(t->cboRegionOrigen, Qt::Key_Escape);
        QVERIFY(t->picFiltrosGeograficos->isHidden());
        // Alt+A closes it keeping the values; Alt+L clears them.
        t->AlternarFiltrosGeograficos();
        t->cmbPool->setEditText("PCUY Pool Cuyo");
        QTest::keyRelease(t->cmbPool, Qt::Key_A, Qt::AltModifier);
        QVERIFY(t->picFiltrosGeograficos->isHidden());
        QCOMPARE(t->cmbPool->currentText(), QString("PCUY Pool Cuyo"));
        // With the panel closed Alt+L must not clear anything: "PCUY Pool Cuyo" is still there.
        // The same key empties it once the panel is open again.
        QTest::keyRelease(t->cmbEmpresa, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(t->cmbPool->currentText(), QString("PCUY Pool Cuyo"));
        t->AlternarFiltrosGeograficos();
        QTest::keyRelease(t->cmbPool, Qt::Key_L, Qt::AltModifier);
        QVERIFY(t->cmbPool->currentText().isEmpty());
        QVERIFY(!t->FiltroGeograficoMarcado());
        // Alt+F4 closes the window even with the panel open.
        QTest::keyRelease(t->cboRegionOrigen, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!t->isVisible());
    }

    void laSalidaYUnaNuevaApertura()
    {
        SesionTablero s;
        // Uses the program's own single instance instead of the session's helper, because the test
        // is about that instance going away and being made anew.
        frmServiciosEnVenta* primera = Ventana::Instancia<frmServiciosEnVenta>();
        primera->show();
        primera->BuscarServicios();
        QVERIFY(primera->dxDBGrid1->CantidadFilas() > 0);
        // Set by hand as a leftover, so that the second instance can be seen to start with the
        // flag cleared.
        primera->Exito = true;
        // Pressing "&Volver" skips the lost-focus checks while it is held.
        QMouseEvent presion(QEvent::MouseButtonPress, QPointF(5, 5), primera->cmdSalir->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Only the press is sent, with no release, because SalirPresionado is set by the press
        // alone and click() would go straight on to the exit.
        QApplication::sendEvent(primera->cmdSalir, &presion);
        QVERIFY(primera->SalirPresionado);
        primera->cmdSalir->click();
        QVERIFY(!primera->isVisible());
        // Leaving must drop the instance as well as hide it; otherwise the next opening would
        // bring back the old rows and flags.
        QVERIFY(!Ventana::HayInstancia<frmServiciosEnVenta>());
        frmServiciosEnVenta* segunda = Ventana::Instancia<frmServiciosEnVenta>();
        // The second board is loaded without being shown, which is enough to see that it starts
        // with no search result.
        QVERIFY(segunda->Cargar());
        QVERIFY(!segunda->Exito);
        QCOMPARE(segunda->dxDBGrid1->CantidadFilas(), 0);
        segunda->Descargar();
    }
};
ZOLM_PRUEBA(PruebaTableroVentana)
#include "tst_TableroVentana.moc"
