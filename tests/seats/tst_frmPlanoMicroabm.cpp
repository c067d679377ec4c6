// The list of a company's seat maps: its companies, rights and search, the
// designer opened in each mode with the company's code and the use check,
// and the one-page printout of one and two decks.

#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "DisenadorDePrueba.h"
#include "Pruebas.h"
#include "platform/CuadroCombo.h"
#include "platform/fpText.h"
#include "seats/frmPlanoMicroabm.h"
#include "ui/ClsSeguridad.h"
#include "ui/RegistroVentanas.h"

using namespace DisenadorDePrueba;

namespace {

// The demo database with the supervisor logged in at ZOL.
struct Lista {
    // The application is declared before the window, so it exists when the window is built and is
    // destroyed after it.
    AplicacionEnServidor a;
    frmPlanoMicroabm w;
    Lista()
    {
        a.app.Usuario = QStringLiteral("SUPERV");
        a.app.Empresa = QStringLiteral("ZOL");
        a.app.Legajo = QStringLiteral("1001");
        // The rights are given straight to the window, without a security object. They have to be
        // set before Design(), so a test that wants others changes them between this constructor
        // and that call.
        w.EsTrafico = true;
        w.PermisoActualizar = true;
    }
    // The codes the user can see, in grid order. The search hides rows instead of removing them,
    // so hidden ones are skipped here while MaxRows() still counts them.
    QStringList Codigos() const
    {
        QStringList codigos;
        for (int fila = 1; fila <= w.griPlanoMicro->MaxRows(); ++fila)
            if (!w.griPlanoMicro->RowHidden(fila))
                codigos << w.griPlanoMicro->GetText(1, fila).trimmed();
        return codigos;
    }
    // Makes the row with this code the active one. Hidden rows are searched too, and an unknown
    // code leaves the active cell where it was.
    void Seleccionar(const QString& codigo)
    {
        for (int fila = 1; fila <= w.griPlanoMicro->MaxRows(); ++fila)
            if (w.griPlanoMicro->GetText(1, fila).trimmed() == codigo)
                w.griPlanoMicro->SetActiveCell(1, fila);
    }
    // Types the code as key presses in small letters, so the combo itself has to find the item:
    // "rpa" ends as "RPA Rápido Pampeano". The field is cleared first, or the keys would be added
    // to the company already shown.
    void Empresa(const QString& codigo)
    {
        w.EmpCod->lineEdit()->clear();
        QTest::keyClicks(w.EmpCod->lineEdit(), codigo.toLower());
    }
};

// What the designer was opened with, and its window closed at once.
struct Apertura {
    QString opcion, empresa, distribucion;
    bool esServicio = false;
    // Stays false when the designer did not open, which tells that case from one opened with empty
    // values.
    bool abierta = false;
};
// Call it before the click that opens the designer. The script keeps a reference to the record,
// which therefore has to outlive that click. Closing the window lets the modal call return to the
// test.
void Registrar(Apertura& a)
{
    Plataforma::GanchoModal::Guionar("frmPlanoMicro3", [&a](QWidget* v) {
        // The cast relies on the script's name being that of the window's class.
        auto* d = static_cast<frmPlanoMicro3*>(v);
        a = {d->Opcion, d->Empresa, d->Distribucion, d->EsServicio, true};
        d->close();
    });
}

// Turns the printed page into an image with the external pdftoppm tool. A missing tool or a failed
// conversion leaves no file to load, so the result is a null image, which the caller checks.
QImage Renderizar(const QString& pdf)
{
    QProcess p;
    // The last argument is the output name without its extension: for plano.pdf the tool writes
    // plano.pdf.png, the name loaded below.
    p.start(QStringLiteral("pdftoppm"), {"-r", "75", "-png", "-singlefile", pdf, pdf});
    p.waitForFinished(20000);
    return QImage(pdf + QStringLiteral(".png"));
}

} // namespace

class PruebaListaPlanos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void cargaYDerechos()
    {
        Lista l;
        // Takes back the right given by the fixture, before Design() applies it to the buttons.
        l.w.PermisoActualizar = false;
        QVERIFY(l.w.Design());
        QCOMPARE(l.w.windowTitle(), QString("Planos Micros"));
        QCOMPARE(l.w.EmpCod->count(), 2);
        QCOMPARE(l.w.EmpCod->currentText(), QString("ZOL Zolm Bus"));
        QCOMPARE(l.Codigos(), (QStringList{"1", "2", "3", "41", "42"}));
        QVERIFY(!l.w.cmdAgregar->isEnabled());
        QVERIFY(!l.w.cmdModificar->isEnabled());
        // Consulting changes nothing, so it stays available without the update right.
        QVERIFY(l.w.cmdConsultar->isEnabled());

        Lista otra;
        QVERIFY(otra.w.Design());
        QVERIFY(otra.w.cmdAgregar->isEnabled() && otra.w.cmdModificar->isEnabled());
        // A user authorised for his company only sees that one.
        otra.a.app.Legajo = QStringLiteral("1003");
        // A new window is needed because otra.w has already loaded its companies for user 1001.
        frmPlanoMicroabm despachante;
        QVERIFY(despachante.Design());
        QCOMPARE(despachante.EmpCod->count(), 1);
    }

    void empresaYBusqueda()
    {
        Lista l;
        QVERIFY(l.w.Design());
        l.Empresa("rpa");
        QCOMPARE(l.w.EmpCod->currentText(), QString("RPA Rápido Pampeano"));
        QCOMPARE(l.Codigos(), (QStringList{"1", "41", "42"}));
        // Typing into the list searches its first column.
        l.w.griPlanoMicro->setFocus();
        // Of 1, 41 and 42, the key "4" leaves 41 and 42.
        QTest::keyClicks(l.w.griPlanoMicro, "4");
        QCOMPARE(l.w.lblBusqueda->text(), QString("4"));
        QCOMPARE(l.Codigos(), (QStringList{"41", "42"}));
        // Added to the first key this searches for "49", which no code matches, so all rows are
        // hidden.
        QTest::keyClicks(l.w.griPlanoMicro, "9");
        QVERIFY(l.Codigos().isEmpty());
        // The rows still exist in the grid, but a hidden one must not count as selected.
        l.w.cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay ninguna fila seleccionada"});
        // Leaving the field with no company empties the list.
        Pruebas::LimpiarGanchos();
        // setText sends no key presses and the focus does not really move, so the signal is
        // emitted by hand to run the check made on leaving the field.
        l.w.EmpCod->lineEdit()->setText("XX");
        Q_EMIT l.w.EmpCod->LostFocus();
        QVERIFY(l.w.EmpCod->currentText().isEmpty());
        // Here the rows are gone, not hidden as they are after a search.
        QCOMPARE(l.w.griPlanoMicro->MaxRows(), 0);
        l.w.cmdAgregar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar una empresa válida"});
    }

    void elegidaDelSelector()
    {
        Lista l;
        QVERIFY(l.w.Design());
        // Scripted before the click, since the selector is modal and has to be answered while the
        // click is still running.
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [](QWidget* v) {
            auto* g = v->findChild<vaSpread*>("grdGrillaASeleccionar");
            for (int fila = 1; fila <= g->MaxRows(); ++fila)
                if (g->GetText(1, fila).startsWith("RPA"))
                    g->SetActiveCell(1, fila);
            v->findChild<QPushButton*>("cmdAceptar")->click();
        });
        l.w.cmdEmpresaSeleccionar->click();
        // The code alone is returned, although the selector and the combo show it followed by the
        // name.
        QCOMPARE(l.w.EmpresaCodigo(), QString("RPA"));
        QCOMPARE(l.Codigos(), (QStringList{"1", "41", "42"}));
    }

    void usoAlModificar_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("esServicio");
        // The message names each kind of use, while esServicio follows the services alone: map 41,
        // used by just a model, gives a message but false. Map 42 has no use and opens without a
        // message.
        QTest::newRow("servicios y un modelo") << "ZOL" << "1" << "Este Plano fue utilizado al menos en un Servicio y en un Modelo."
                                               << true;
        QTest::newRow("dos servicios") << "ZOL" << "90" << "Este Plano fue utilizado al menos en un Servicio." << true;
        QTest::newRow("solo un modelo") << "RPA" << "41" << "Este Plano fue utilizado al menos en un Modelo." << false;
        QTest::newRow("sin usos") << "RPA" << "42" << "" << false;
    }
    void usoAlModificar()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        QFETCH(bool, esServicio);
        Lista l;
        // The map is created before Design() reads the list, so that it has a row to select. No
        // model uses it, which leaves the two services set below as its uses.
        PlanosDePrueba::Crear(l.a, 90, "A,1,1,1");
        // Two of the daily departures, which the demo has on every day.
        l.a.Sql("UPDATE Servicios SET Distribucion = 90 WHERE ServicioId IN (SELECT ServicioId FROM Servicios "
                "WHERE Empresa = 'ZOL' AND Servicio = '1001' ORDER BY Fecha LIMIT 2)");
        // Checks the setup itself: with fewer than two departures in the demo data, the row for
        // map 90 would not test what it says.
        QCOMPARE(l.a.servidor.ConsultarSql("SELECT count(*) FROM Servicios WHERE Distribucion = 90"), QString("2"));
        QVERIFY(l.w.Design());
        // ZOL is already chosen when the list opens, so another company alone needs typing.
        if (empresa != "ZOL")
            l.Empresa(empresa);
        l.Seleccionar(codigo);
        Apertura abierto;
        Registrar(abierto);
        l.w.cmdModificar->click();
        // The message informs and does not stop the change: the designer has to open after it.
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QVERIFY(abierto.abierta);
        QCOMPARE(abierto.opcion, QString("M"));
        QCOMPARE(abierto.empresa, empresa);   // the code, not the item's text
        QCOMPARE(abierto.distribucion, codigo);
        QCOMPARE(abierto.esServicio, esServicio);
        // Read again, the list stays on the map.
        QCOMPARE(l.w.griPlanoMicro->GetText(1, l.w.griPlanoMicro->ActiveRow()).trimmed(), codigo);
    }

    void agregarYConsultar()
    {
        Lista l;
        QVERIFY(l.w.Design());
        l.Empresa("RPA");
        // The script acts as the user: it fills in code 60 for RPA, writes a seat and accepts, all
        // inside the click on cmdAgregar below.
        Plataforma::GanchoModal::Guionar("frmPlanoMicro3", [](QWidget* v) {
            auto* d = static_cast<frmPlanoMicro3*>(v);
            QCOMPARE(d->Opcion, QString("A"));
            // The title carries the company's name without its code, while the record stored has
            // to carry the code, as checked after the click.
            QCOMPARE(d->windowTitle(), QString("Diseño de Planos de Asientos - Empresa Rápido Pampeano"));
            d->txtCodigo->setText("60");
            d->txtDescripcion->setText("Nuevo");
            QVERIFY(Escribir(d->sprPlanoAlta, 1, 1, "1"));
            d->cmdAceptar->click();
        });
        l.w.cmdAgregar->click();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(l.Codigos(), (QStringList{"1", "41", "42", "60"}));   // the list is read again
        // The new map becomes the active row when the list is read again.
        QCOMPARE(l.w.griPlanoMicro->GetText(1, l.w.griPlanoMicro->ActiveRow()), QString("60"));
        QCOMPARE(l.a.servidor.ConsultarSql("SELECT Empresa FROM Distribuciones WHERE Distribucion = 60"), QString("RPA"));

        l.Seleccionar("41");
        Apertura abierto;
        Registrar(abierto);
        l.w.cmdConsultar->click();
        QCOMPARE(abierto.opcion, QString("C"));
        QCOMPARE(abierto.distribucion, QString("41"));
        QCOMPARE(abierto.empresa, QString("RPA"));
        // A map gone meanwhile: the designer says so and is not shown.
        l.a.Sql("DELETE FROM DistribucionesButacas WHERE Empresa = 'RPA' AND Distribucion = 60;"
                "DELETE FROM Distribuciones WHERE Empresa = 'RPA' AND Distribucion = 60");
        // The deletion went straight to the database, so the grid still has the row of map 60 and
        // it can be selected.
        l.Seleccionar("60");
        // The designer windows opened above are on record, and they have to be cleared for the
        // check that none opens now.
        Plataforma::GanchoModal::Limpiar();
        l.w.cmdConsultar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se encuentra el codigo"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    // Each row gives the last column of the upper deck and the first of the lower one, with 0 for
    // a map without a lower deck. One empty column separates them: an upper deck in columns 1 to 5
    // puts the lower one at 7, and one in 1 to 14 puts it at 16.
    void impresion_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("hastaAlta");
        QTest::addColumn<int>("desdeBaja");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("un piso") << "ZOL" << "2" << 5 << 0 << "Zolm Bus";
        // A map without cells still gets a block of five columns.
        QTest::newRow("sin celdas") << "ZOL" << "91" << 5 << 0 << "Zolm Bus";
        QTest::newRow("dos pisos de cinco columnas") << "ZOL" << "1" << 5 << 7 << "Zolm Bus";
        QTest::newRow("dos pisos de catorce y ocho columnas") << "RPA" << "41" << 14 << 16 << "Rápido Pampeano";
    }
    void impresion()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, codigo);
        QFETCH(int, hastaAlta);
        QFETCH(int, desdeBaja);
        QFETCH(QString, nombre);
        Lista l;
        // Created before Design() for the same reason as map 90 above: the list has to contain it
        // to select it.
        PlanosDePrueba::Crear(l.a, 91, "");
        QVERIFY(l.w.Design());
        if (empresa != "ZOL")
            l.Empresa(empresa);
        l.Seleccionar(codigo);
        // Lays the selected map out in grdPlano and sets both blocks, so it has to run before they
        // are read.
        QVERIFY(l.w.PrepararImpresion());
        QCOMPARE(l.w.BloqueAlto().desde, 1);
        QCOMPARE(l.w.BloqueAlto().hasta, hastaAlta);
        QCOMPARE(l.w.BloqueBajo().desde, desdeBaja);
        // Every cell of the map once: no deck lies over the other.
        const int celdas = l.a.servidor
                               .ConsultarSql(QStringLiteral("SELECT count(*) FROM DistribucionesButacas WHERE Empresa = '%1' "
                                                            "AND Distribucion = %2").arg(empresa, codigo))
                               .toInt();
        // Decks laid over each other would share cells, and fewer texts would be left than the
        // table has rows.
        QCOMPARE(PlanosDePrueba::Textos(*l.w.grdPlano).size(), celdas);
        // Checks the separating column, 6 or 15 in these cases. With a single deck desdeBaja is 0
        // and there is no such column.
        if (desdeBaja > 0)
            for (int fila = 1; fila <= l.w.grdPlano->MaxRows(); ++fila)
                QVERIFY(l.w.grdPlano->GetText(desdeBaja - 1, fila).isEmpty());

        QTemporaryDir dir;
        const QString archivo = dir.filePath("plano.pdf");
        {
            // The writer lives in a block of its own so that the file is finished and closed
            // before its text is extracted.
            QPdfWriter pdf(archivo);
            pdf.setResolution(300);
            // The result is the number of pages, which agrees with the "Página 1/1" looked for in
            // the text.
            QCOMPARE(l.w.ImprimirPlano(pdf), 1);
        }
        const QString texto = Pruebas::TextoDePdf(archivo);
        // On a failure the start of the extracted text is shown, to tell a wrong name from an
        // empty page.
        QVERIFY2(texto.contains(nombre), qPrintable(texto.left(300)));
        QVERIFY(texto.contains(QStringLiteral("Plano Micro: %1 - ").arg(codigo)));
        QVERIFY(texto.contains("Quorvel - ZOLM"));
        QVERIFY(texto.contains("SUPERV"));
        QVERIFY(texto.contains("Página 1/1"));
        // Rendered as the user sees it (saved beside the screenshots when they are asked for).
        const QImage pagina = Renderizar(archivo);
        // Null when the conversion failed, so this also depends on pdftoppm being installed.
        QVERIFY(!pagina.isNull());
        if (qEnvironmentVariableIsSet("ZOLM_CAPTURAS"))
            pagina.save(QDir(qEnvironmentVariable("ZOLM_CAPTURAS")).filePath(QStringLiteral("impresion-plano-%1-%2.png").arg(empresa, codigo)));
    }

    void impresionSinPlanos()
    {
        Lista l;
        QVERIFY(l.w.Design());
        l.a.Sql("INSERT INTO Empresas (Empresa, Nombre) VALUES ('NUE', 'Nueva')");
        // The company was inserted after Design() filled the combo, so its item is added by hand
        // for the typed code to find.
        l.w.EmpCod->addItem("NUE Nueva");
        l.Empresa("NUE");
        QCOMPARE(l.w.griPlanoMicro->MaxRows(), 0);
        l.w.cmdImprimir->click();
        // With no map to print the refusal is a message, and no preview may open.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un plano"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        // With maps, the printout opens in a preview.
        l.Empresa("ZOL");
        bool vista = false;
        // The name "*" stands for whatever window opens, so the class is checked inside. vista
        // stays false if none does.
        Plataforma::GanchoModal::Guionar("*", [&vista](QWidget* v) { vista = v->inherits("QPrintPreviewDialog"); });
        l.w.cmdImprimir->click();
        QVERIFY(vista);
    }
    void derechosDelUsuario_data()
    {
        QTest::addColumn<QString>("legajo");
        QTest::addColumn<bool>("actualiza");
        // Both users open the list; they differ in the two buttons that update.
        QTest::newRow("el supervisor") << "1001" << true;
        QTest::newRow("el despachante") << "1003" << false;
    }
    void derechosDelUsuario()
    {
        // Opened without granting rights itself, the list applies the user's.
        QFETCH(QString, legajo);
        QFETCH(bool, actualiza);
        Lista l;
        // The user, the module and the session's company are set before the rights are loaded,
        // because that call takes no arguments and has to find them already in place.
        l.a.app.Legajo = legajo;
        l.a.app.Modulo = QStringLiteral("2");
        // Keeps the previous company of the session, a global value, to put it back for the tests
        // that follow.
        const QString empresaSesion = std::exchange(NEEDED1::EmpresaSesion, QStringLiteral("ZOL"));
        ClsSeguridad seguridad;
        seguridad.CargarColleccionesPermisos();
        NEEDED1::Seguridad = &seguridad;
        // Not l.w, since the fixture gives that window the update right itself and would hide what
        // the security object decides.
        frmPlanoMicroabm w;
        const bool cargada = w.Design();
        // The globals are restored before the first check. A failed QVERIFY returns from the test
        // at once and would leave this pointer on a destroyed local object.
        NEEDED1::Seguridad = nullptr;
        NEEDED1::EmpresaSesion = empresaSesion;
        QVERIFY(cargada);
        QCOMPARE(w.cmdAgregar->isEnabled(), actualiza);
        QCOMPARE(w.cmdModificar->isEnabled(), actualiza);
        QVERIFY(w.cmdConsultar->isEnabled() && w.cmdImprimir->isEnabled());
    }

    void abiertasPorSuNombre()
    {
        Lista l;
        // Each class has to be registered under its exact name, and the name is printed when one
        // is not.
        for (const char* clase : {"frmPlanoMicroabm", "frmPlanoMicro3", "frmPlanoMicroUsos"})
            QVERIFY2(RegistroVentanas::Construida(clase), clase);
        auto lista = RegistroVentanas::Crear("frmPlanoMicroabm");
        QVERIFY(qobject_cast<frmPlanoMicroabm*>(lista.get()));
        // The properties are set by name and before Design(), which uses them. The disabled
        // cmdAgregar below shows that the value of PermisoActualizar reached the window.
        lista->Fijar("EsTrafico", true).Fijar("PermisoActualizar", false).Fijar("Empresa", "ZOL");
        QVERIFY(lista->Design());
        QVERIFY(!lista->findChild<QPushButton*>("cmdAgregar")->isEnabled());
        auto disenador = RegistroVentanas::Crear("frmPlanoMicro3");
        disenador->Fijar("Opcion", "C").Fijar("Empresa", "ZOL").Fijar("Distribucion", "2");
        QVERIFY(disenador->Design());
        // Nothing was saved, so the result read by name is still false.
        QCOMPARE(disenador->Leer("Exito").toBool(), false);
    }
};

ZOLM_PRUEBA(PruebaListaPlanos)
#include "tst_frmPlanoMicroabm.moc"
