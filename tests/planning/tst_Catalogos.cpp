// The quality, characteristic and template catalogues, the template tree,
// the class chooser and the three planning reports printed to PDF.

#include <QColorDialog>
#include <QPushButton>
#include <functional>
#include <optional>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "CatalogosDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "ui/RegistroVentanas.h"
#include "app/FuenteReporteAplicacion.h"
#include "planning/routes/CatalogosPlanificacion.h"
#include "planning/routes/frmCalidades.h"
#include "planning/routes/frmCalidadesABM.h"
#include "planning/routes/frmConsultaInfoPlantillas.h"
#include "planning/routes/frmInfoCaracteristica.h"
#include "planning/routes/frmInfoCaracteristicaABM.h"
#include "planning/routes/frmInfoPlantillas.h"
#include "planning/routes/frmInfoPlantillasABM.h"
#include "planning/routes/frmRecorridos.h"
#include "planning/routes/frmRutas.h"
#include "planning/routes/frmServicioClase.h"
#include "server/engine/Procedimientos.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"

namespace {

// The colour dialog of the next colour choice answers this colour.
void ElegirColor(const QColor& color)
{
    // The script has to be set before the dialog opens, since opening it blocks the caller. The
    // colour is captured by value because the function has returned by the time the lambda runs.
    // The result is set to Accepted directly, with no button pressed.
    Plataforma::GanchoModal::Guionar("CommonDialog1", [color](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        d->setCurrentColor(color);
        d->setResult(QDialog::Accepted);
    });
}

// The quality editor as the list opens it, the list loaded.
struct EditorCalidad {
    // Declared before the editor, which keeps a pointer to it: members are destroyed in reverse
    // order, so the list outlives the editor.
    frmCalidades lista;
    std::unique_ptr<frmCalidadesABM> e;

    // Mode "A" adds a quality and "M" modifies the one whose code is given. The list is loaded
    // first because the editor is opened on it and leaves its result in the list's Exito.
    explicit EditorCalidad(const QString& modo, const QString& codigo = QString())
    {
        lista.Empresa = "ZOL Zolm Bus";
        lista.Cargar();
        // Puts the active cell on the quality's row, as a user would before pressing the button.
        // With an empty code, as when adding, no quality's row matches and the active cell stays
        // where loading left it.
        for (int f = 1; f <= lista.GR_MaeCal->MaxRows(); ++f)
            if (lista.GR_MaeCal->GetText(1, f) == codigo)
                lista.GR_MaeCal->SetActiveCell(1, f);
        e = std::make_unique<frmCalidadesABM>(&lista);
        // The three properties have to be set before Cargar, which takes the company, the mode and
        // the code from them to fill the window.
        e->Empresa = lista.Empresa;
        e->OpcionCalidad = modo;
        e->CodigoCalidad = codigo;
        e->Cargar();
    }
};

} // namespace

// Nearly every test starts with a CatalogosDePrueba of its own, declared before the windows so
// that these are destroyed while its server and application still exist. Calls sent to the server
// are read back through p.Llamadas and the stored rows through p.Valor, so a test can tell a
// refusal made in the window from one made by the server.
class PruebaCatalogos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasCalidadesRechazan_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<int>("color");
        QTest::addColumn<QStringList>("mensajes");
        // One text serves both forbidden characters: the slash is refused with the message that
        // names the hyphen.
        const QString guion = "El caracter  ' - '  no está permitido en el código\rPor Favor, Ingrese un Código Válido";
        QTest::newRow("código vacío") << "A"
                                      << ""
                                      << "Nueva" << 0 << QStringList{"Por Favor, Ingrese Código de Calidad"};
        QTest::newRow("código con guión") << "A"
                                          << "X-"
                                          << "Nueva" << 0 << QStringList{guion};
        QTest::newRow("código con barra") << "A"
                                          << "X/"
                                          << "Nueva" << 0 << QStringList{guion};
        // 16777215 is 255 + 256 × 255 + 65536 × 255, white, which is refused as a quality's
        // colour.
        QTest::newRow("blanco") << "A"
                                << "XX"
                                << "Nueva" << 16777215 << QStringList{"Por Favor, Ingrese un Color Válido."};
        // 32768 is 256 × 128, a green of 128, which another quality in the demo data already has.
        QTest::newRow("color de otra") << "A"
                                       << "XX"
                                       << "Nueva" << 32768 << QStringList{"El color ya existe en otra categoría."};
        // Two faults give two messages, the colour's first and the description's second. A
        // description of one blank counts as empty.
        QTest::newRow("color de otra y sin descripción")
            << "A"
            << "XX"
            << " " << 128
            << QStringList{"El color ya existe en otra categoría.", "Por Favor, Ingrese Nombre de Calidad"};
        // The window has to stop this one: the server takes an existing code as a modification, so
        // an addition that got through would overwrite quality SC.
        QTest::newRow("código que existe")
            << "A"
            << "SC"
            << "Otra" << 0
            << QStringList{"El código de Calidad ya existe. Por favor, modifique este dato y vuelva a intentar."};
        // Black, 0, is exempt from the repeated-colour check; it is also the colour a new quality
        // starts with.
        QTest::newRow("negro como otra") << "A"
                                         << "XX"
                                         << "Nueva" << 0 << QStringList{};
        // When modifying, the quality's own colour must not count as taken, or no quality could be
        // saved without changing it.
        QTest::newRow("su propio color") << "M"
                                         << "CA"
                                         << "Cama" << 128 << QStringList{};
        QTest::newRow("el color de otra al modificar")
            << "M"
            << "CA"
            << "Cama" << 32768 << QStringList{"El color ya existe en otra categoría."};
    }
    void lasCalidadesRechazan()
    {
        QFETCH(QString, modo);
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(int, color);
        QFETCH(QStringList, mensajes);
        CatalogosDePrueba p;
        // The code is handed over when modifying, so that its row is chosen in the list; when
        // adding it is typed into the editor below.
        EditorCalidad c(modo, modo == "M" ? codigo : QString());
        if (modo == "A")
            c.e->txtCodigo->setText(codigo);
        c.e->txtDescripcion->setText(descripcion);
        // The label's text is the colour's number, and the save reads it from there, so the dialog
        // can be skipped.
        c.e->lblColor->setText(QString::number(color));
        // Opening the editor has already sent its queries; clearing the record leaves just the
        // calls of the save.
        p.odbc.Textos.clear();
        c.e->Grabar();
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        // A refused quality must not reach the server at all: one call without messages, none with
        // any.
        QCOMPARE(p.Llamadas("Calidades_Alta").size(), mensajes.isEmpty() ? 1 : 0);
        QCOMPARE(c.lista.Exito, mensajes.isEmpty());
    }

    void elServidorRechazaLasCalidades_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("color");
        // The expected answer code of the procedure, 0 when it saves. The codes tell which rule
        // refused, so a refusal for the wrong reason also fails.
        QTest::addColumn<int>("error");
        QTest::newRow("un guión") << "S-" << "0" << 2;
        QTest::newRow("una barra") << "S/" << "0" << 2;
        QTest::newRow("blanco") << "ZZ" << "16777215" << 5;
        QTest::newRow("el color de otra") << "ZZ" << "32768" << 6;
        // The same exemption as in the window: black may be repeated on the server too.
        QTest::newRow("negro repetido") << "ZZ" << "0" << 0;
        // An existing code is not an error here: the procedure changes the quality's data.
        QTest::newRow("una que existe se modifica") << "SC" << "0" << 0;
    }
    void elServidorRechazaLasCalidades()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, color);
        QFETCH(int, error);
        CatalogosDePrueba p;
        Llamada l("Calidades_Alta");
        // Six texts and the ten flags below make the 16 arguments of the procedure. The company
        // goes with its name, as the windows send it, and the row is looked for under the bare
        // code ZOL.
        l.Texto("ZOL Zolm Bus").Texto(codigo).Texto("Nueva").Texto("9").Texto("SC").Texto(color);
        // The flags alternate, 0 for an even position and 1 for an odd one.
        for (int i = 0; i < 10; ++i)
            l.Texto(i % 2 ? "1" : "0");
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(p.app, l);
        // A refusal is still an answer. This separates the server saying no from a call that never
        // got a reply, where the code would mean nothing.
        QVERIFY(r.EstadoRespuesta() != RespuestaGrabacion::Estado::SinRespuesta);
        QCOMPARE(r.Codigo(), error);
        // The description is part of the condition because SC exists beforehand: counting by code
        // alone would give 1 even if nothing had been changed.
        QCOMPARE(p.Valor("SELECT count(*) FROM CalidadesServicios WHERE Empresa = 'ZOL' AND Calidad = '" + codigo
                         + "' AND Descripcion = 'Nueva'"),
                 QString(error == 0 ? "1" : "0"));
    }

    // The saves take the production procedures' arguments: a quality one per
    // column of Calidades_Consulta, in its order; a route five; a journey six.
    void lasGrabacionesTomanLosArgumentosDelContrato_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QStringList>("parametros");
        // An empty list means that the number of parameters is taken from the columns of the
        // query, while the other two rows name each one.
        QTest::newRow("calidad") << "Calidades_Alta" << QStringList{};
        QTest::newRow("ruta") << "Rutas_Alta" << QStringList{"@Empresa", "@Ruta", "@Distancia", "@Comentario", "@Ida"};
        QTest::newRow("recorrido") << "Recorridos_Alta3"
                                   << QStringList{"@Empresa", "@Recorrido", "@Ruta", "@Distancia", "@Comentario",
                                                  "@SoloEspera"};
    }
    void lasGrabacionesTomanLosArgumentosDelContrato()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QStringList, parametros);
        CatalogosDePrueba p;
        if (parametros.isEmpty()) {
            QVERIFY(p.app.ConsultarSQL(Llamada("Calidades_Consulta").Texto(QString()).Texto(QString())));
            QCOMPARE(p.app.FieldCount(), 16);
            // One blank name per column: the count is compared and the names are left out, since
            // the columns need not be called like the parameters.
            for (int c = 1; c <= p.app.FieldCount(); ++c)
                parametros << QString();
        }
        const Servidor::Procedimiento* proc = Servidor::BuscarProcedimiento(procedimiento);
        // Checked before it is used, because an unknown name leaves a null pointer.
        QVERIFY(proc);
        QCOMPARE(int(proc->cabecera.parametros.size()), int(parametros.size()));
        for (size_t i = 0; i < proc->cabecera.parametros.size(); ++i) {
            // No parameter may have a default: with one, a save that forgot an argument would go
            // through instead of failing.
            QVERIFY(!proc->cabecera.parametros[i].conDefecto);
            if (!parametros[int(i)].isEmpty())
                QCOMPARE(QString::fromUtf8(proc->cabecera.parametros[i].nombre), parametros[int(i)]);
        }
    }

    void unaCalidadNuevaSeGrabaConSuColor()
    {
        CatalogosDePrueba p;
        EditorCalidad c("A");
        QCOMPARE(c.e->windowTitle(), QString("Agregar Nueva Calidad - Empresa ZOL Zolm Bus"));
        QVERIFY(c.e->cmbCalidadLegal->count() > 0);
        // White in the dialog leaves the colour as it was.
        ElegirColor(QColor(255, 255, 255));
        c.e->SeleccionarColor();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El color blanco no está designado para utilizarse como color "
                                                         "de Calidad.\r\nPor favor, seleccione otro color."});
        QCOMPARE(c.e->lblColor->text(), QString("0"));
        ElegirColor(QColor(10, 20, 30));
        c.e->SeleccionarColor();
        // The number keeps red in the low byte, then green, then blue: 10 + 5120 + 1966080 =
        // 1971210. Swapping red and blue would still give a valid colour, but another one.
        QCOMPARE(c.e->lblColor->text(), QString::number(10 + 256 * 20 + 65536 * 30));
        c.e->txtCodigo->setText("PR");
        c.e->txtDescripcion->setText("Premium");
        // The code is typed into the combo; the row read below has "Cama Suite" as its legal
        // quality, not the two letters.
        c.e->cmbCalidadLegal->setEditText("CS");
        c.e->chkBar->setChecked(true);
        // Drops the message about white, so that the check after the save sees what the save
        // itself raised.
        Pruebas::LimpiarGanchos();
        c.e->Grabar();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QVERIFY(c.lista.Exito);
        // The save writes two tables: the name and the legal quality in one, the colour and the
        // flags in the other. The final "10" is Bar ticked and Video not.
        QCOMPARE(p.Valor("SELECT q.Descripcion || '|' || q.CalidadLegal || '|' || d.Color || '|' || d.Bar || d.Video "
                         "FROM CalidadesServicios q "
                         "JOIN CalidadesServiciosDetalle d USING (Empresa, Calidad) WHERE q.Empresa = 'ZOL' AND "
                         "q.Calidad = 'PR'"),
                 QString("Premium|Cama Suite|%1|10").arg(10 + 256 * 20 + 65536 * 30));
        // The list paints each colour as a swatch.
        c.lista.CargarCalidades();
        // The row is looked up again after the reload, since the new quality may fall anywhere in
        // the list.
        const int fila = FilaDe(c.lista.GR_MaeCal, "PR");
        QVERIFY(fila > 0);
        QString color = "Color";
        const int col = FuncionesVarias::GrillaBuscarColumna(c.lista.GR_MaeCal, color);
        QCOMPARE(c.lista.GR_MaeCal->Efectivo(col, fila).fondo, QColor(10, 20, 30));
        // Text and background have the same colour, so the number in the cell cannot be seen and
        // the cell looks like a plain swatch.
        QCOMPARE(c.lista.GR_MaeCal->Efectivo(col, fila).tinta, QColor(10, 20, 30));
    }

    void unColorQueOtroPlanificadorTomoDejaElEditorAbierto()
    {
        CatalogosDePrueba p;
        // The list is loaded here, while 4210752 is still free. The refusal therefore has to hold
        // at the moment of saving and not depend on what was read on opening.
        EditorCalidad c("A");
        // Another planner gives quality EJ a colour after this list was loaded.
        p.Sql("UPDATE CalidadesServiciosDetalle SET Color = 4210752 WHERE Empresa = 'ZOL' AND Calidad = 'EJ'");
        c.e->txtCodigo->setText("NV");
        c.e->txtDescripcion->setText("Nueva");
        c.e->lblColor->setText("4210752");
        // The window has to be showing before the save, or finding it visible afterwards would say
        // nothing.
        Activar(c.e.get());
        c.e->Grabar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El color ya existe en otra categoría."});
        QVERIFY(c.e->isVisible());
        QVERIFY(!c.lista.Exito);
        // Looked up by code alone, in any company: no trace of the refused quality may remain.
        QCOMPARE(p.Valor("SELECT count(*) FROM CalidadesServicios WHERE Calidad = 'NV'"), QString("0"));
    }

    // The user types a new quality, a new characteristic or changes a
    // template's description and presses Aceptar; the server refuses (its
    // answer row, or a driver error that undoes the template's whole batch):
    // its message alone, the editor as typed, nothing stored.
    void unaAltaRechazadaQuedaComoLaEscribioElUsuario_data()
    {
        QTest::addColumn<QString>("editor");
        // The form of refusal travels as an int in the table and is turned back into the enum when
        // the refusal is set up.
        QTest::addColumn<int>("forma");
        using F = RechazoServidor::Forma;
        QTest::newRow("calidad, con su respuesta") << "calidad" << int(F::Respuesta);
        QTest::newRow("calidad, por un error") << "calidad" << int(F::Error);
        QTest::newRow("característica") << "caracteristica" << int(F::Respuesta);
        QTest::newRow("plantilla, por un error") << "plantilla" << int(F::Error);
    }
    void unaAltaRechazadaQuedaComoLaEscribioElUsuario()
    {
        QFETCH(QString, editor);
        QFETCH(int, forma);
        CatalogosDePrueba p;
        // Optional because building it loads the list and the editor, which the other two cases do
        // not need.
        std::optional<EditorCalidad> calidad;
        // Takes the place of the list for the other two editors, which leave their result in its
        // Exito property. It is declared before them so that it is destroyed after them.
        LlamadorPrueba llamador;
        std::unique_ptr<Ventana> otro;
        Ventana* w = nullptr;
        QPushButton* aceptar = nullptr;
        QString procedimiento;
        // Reads the fields of whichever editor is open, so the code after the three branches can
        // compare them before and after without knowing which one it is.
        std::function<QStringList()> tipeado;
        if (editor == "calidad") {
            calidad.emplace("A");
            w = calidad->e.get();
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Escribir(calidad->e->txtCodigo, "PR"));
            QVERIFY(Usuario::Escribir(calidad->e->txtDescripcion, "Premium"));
            QVERIFY(Usuario::Clic(calidad->e->chkBar));
            aceptar = calidad->e->B_CalAlt;
            procedimiento = "Calidades_Alta";
            tipeado = [&] {
                return QStringList{calidad->e->txtCodigo->text(), calidad->e->txtDescripcion->text(),
                                   calidad->e->chkBar->isChecked() ? "bar" : ""};
            };
        } else if (editor == "caracteristica") {
            auto* e = new frmInfoCaracteristicaABM(&llamador);
            otro.reset(e);
            // TipoOperacion 0 adds and 1 modifies, as the template branch does with the existing
            // WI.
            e->TipoOperacion = 0;
            w = e;
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Escribir(e->fpDescripcion, "Snacks"));
            QVERIFY(Usuario::Escribir(e->fpComentario, "Dulces y salados"));
            aceptar = e->cmdAceptar;
            procedimiento = "Servicios_Info_Caract_Alta";
            tipeado = [e] { return QStringList{e->fpDescripcion->text(), e->fpComentario->toPlainText()}; };
        } else {
            auto* e = new frmInfoPlantillasABM(&llamador);
            otro.reset(e);
            e->Empresa = "ZOL";
            e->Codigo = "WI";
            e->TipoOperacion = 1;
            w = e;
            QVERIFY(Usuario::Mostrar(w));
            // The field already holds the stored description, so the new text replaces it instead
            // of being added to it.
            QVERIFY(Usuario::EscribirSobre(e->fpDescripcion, "WiFi y enchufes"));
            aceptar = e->cmdAceptar;
            procedimiento = "Servicios_Info_Plantillas_Alta";
            tipeado = [e] { return QStringList{e->fpDescripcion->text()}; };
        }
        const QStringList antes = tipeado();
        // Taken after typing and before Aceptar: equal values afterwards mean that the refused
        // save changed nothing stored, in the tables of the whole batch and not just in one.
        const auto huellas = p.servidor.Huellas();
        Pruebas::LimpiarGanchos();
        {
            // The refusal is limited to this block, so the checks that follow query the server as
            // usual. Exactly one refused call also shows that the editor did not try again by
            // itself.
            RechazoServidor r(procedimiento, "Otro planificador grabó el mismo código", RechazoServidor::Forma(forma));
            QVERIFY(Usuario::Pulsar(aceptar));
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Otro planificador grabó el mismo código"});
        QVERIFY(w->isVisible());
        QCOMPARE(tipeado(), antes);
        QCOMPARE(p.servidor.Huellas(), huellas);
        // The quality's result is in the list and the others' in the property. A property that was
        // never set gives an invalid QVariant, which reads as false.
        QVERIFY(!(calidad ? calidad->lista.Exito : llamador.property("Exito").toBool()));
    }

    // The user cancels a characteristic or a template from its list; the
    // server refuses: the question and its message, the row as it stands.
    void unaAnulacionRechazadaSeDice_data()
    {
        QTest::addColumn<bool>("plantilla");
        QTest::newRow("característica") << false;
        QTest::newRow("plantilla") << true;
    }
    void unaAnulacionRechazadaSeDice()
    {
        QFETCH(bool, plantilla);
        CatalogosDePrueba p;
        frmInfoCaracteristica caracteristicas;
        frmInfoPlantillas plantillas;
        // The two windows have different classes, so one side is cast for the conditional to have
        // a common type.
        Ventana* w = plantilla ? static_cast<Ventana*>(&plantillas) : &caracteristicas;
        vaSpread* g = plantilla ? plantillas.grdPlantilla : caracteristicas.grdCaracteristica;
        QVERIFY(Usuario::Mostrar(w));
        // The template list stays empty until a search, while the characteristics are there once
        // their window is shown.
        if (plantilla)
            QVERIFY(Usuario::Pulsar(plantillas.cmdBuscar));
        const int fila = FilaDe(g, plantilla ? "WI" : "2");
        QVERIFY(fila > 0);
        QVERIFY(Usuario::ClicCelda(g, 2, fila));
        QPushButton* anular = plantilla ? plantillas.cmdAnular : caracteristicas.cmdAnular;
        // The button reads "An&ular" on an active row and "Ac&tivar" on a cancelled one; this
        // makes sure that the test really asks for a cancellation.
        QCOMPARE(anular->text(), QString("An&ular"));
        const QString que = plantilla ? "plantilla" : "Caracteristica";
        // Counts the row only if it is cancelled, so 0 after the refusal means that it is still
        // active.
        const QString guardada = plantilla ? "SELECT count(*) FROM Servicios_InfoPlantillasDatos WHERE Empresa = 'ZOL' AND "
                                             "Codigo = 'WI' AND Anulado = 1"
                                           : "SELECT count(*) FROM Servicios_InfoCaracteristicas WHERE Codigo = 2 AND Anulado = 1";
        Pruebas::LimpiarGanchos();
        // The Yes is ready before the click, because the question is asked inside it; with a No
        // the server would not be called.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        {
            RechazoServidor r(plantilla ? "Servicios_Info_Plantillas_Baja" : "Servicios_Info_Caract_Baja",
                              "Otro planificador la está usando");
            QVERIFY(Usuario::Pulsar(anular));
            QCOMPARE(r.Rechazadas(), 1);
        }
        // Both texts in order: the question and then the server's reason. A success message or a
        // second error would lengthen the list and fail.
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿Está seguro de anular a la " + que + " seleccionada?", "Otro planificador la está usando"}));
        QCOMPARE(p.Valor(guardada), QString("0"));
        QVERIFY(FilaDe(g, plantilla ? "WI" : "2") > 0);
    }

    void cadaVentanaReemplazaSuSuplente()
    {
        for (const char* clase :
             {"frmRutas", "frmRutasABM", "frmCalidades", "frmCalidadesABM", "frmRecorridos", "frmRecorridosABM",
              "frmRecorridosAnular", "frmRecorridosEnModelo", "frmInfoCaracteristica", "frmInfoCaracteristicaABM",
              "frmInfoPlantillas", "frmInfoPlantillasABM", "frmConsultaInfoPlantillas", "frmServicioClase"}) {
            // A window missing from the registry would show up when a user opened it, not when
            // building, so each name is checked here. QVERIFY2 prints the class that fails.
            QVERIFY2(RegistroVentanas::Construida(clase), clase);
            QVERIFY2(!RegistroVentanas::Pendientes().contains(clase), clase);
        }
    }

    void modificarUnaCalidadCargaSusDatos()
    {
        CatalogosDePrueba p;
        EditorCalidad c("M", "CA");
        // The code identifies the quality and cannot be edited when modifying; a changed code
        // would save another quality.
        QVERIFY(!c.e->txtCodigo->isEnabled());
        QCOMPARE(c.e->txtCodigo->text(), QString("CA"));
        // The combo shows the code followed by the name, so its first two characters are compared.
        QCOMPARE(c.e->cmbCalidadLegal->currentText().left(2), QString("CA"));
        QCOMPARE(c.e->lblColor->text(), QString("128"));
        // 128 has just the low byte, which is red, so the sample text has to be painted in 128, 0,
        // 0.
        QCOMPARE(c.e->lblEjemplo->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        QVERIFY(c.e->chkCama->isChecked());
        QVERIFY(!c.e->chkSemiCama->isChecked());
        c.e->txtDescripcion->setText("Cama total");
        // Saved with its own colour and its existing code, neither of which may be taken for a
        // repetition here.
        c.e->Grabar();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(p.Valor("SELECT Descripcion FROM CalidadesServicios WHERE Empresa = 'ZOL' AND Calidad = 'CA'"),
                 QString("Cama total"));
    }

    void lasPlantillasSeGrabanEnUnLoteEnOrden()
    {
        CatalogosDePrueba p;
        LlamadorPrueba lista;
        auto e = std::make_unique<frmInfoPlantillasABM>(&lista);
        e->Empresa = "ZOL";
        e->Codigo = "WI";
        e->TipoOperacion = 1;
        e->Cargar();
        QVERIFY(!e->fpCodigo->isEnabled());
        QCOMPARE(e->fpDescripcion->text(), QString("WiFi, enchufes y baño"));
        // At first just the characteristics that the template has: 1, 2 and 3.
        QCOMPARE(e->grdPlantillaCaract->MaxRows(), 3);
        QCOMPARE(e->grdPlantillaCaract->Efectivo(1, 1).tipo, TipoCelda::Casilla);
        // Ticking the box lists the rest too: nine of the ten characteristics, as number 10 is
        // cancelled. The template's own three must keep their ticks.
        e->chkTodasCaract->click();
        QCOMPARE(e->grdPlantillaCaract->MaxRows(), 9); // the active ones
        QCOMPARE(e->grdPlantillaCaract->Efectivo(1, 1).tipo, TipoCelda::Casilla);
        // Tick 4 and 9, untick 2.
        for (int codigo : {4, 9, 2})
            for (int f = 1; f <= 9; ++f)
                if (e->grdPlantillaCaract->GetText(2, f) == QString::number(codigo))
                    e->AlternarSeleccion(f);
        p.odbc.Textos.clear();
        e->GrabarPlantilla();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        const QList<LlamadaVista> l = p.Llamadas();
        QStringList orden;
        // For the calls that add a characteristic the third argument, its code, is joined to the
        // name, so the order of the codes is compared as well as that of the calls.
        for (const LlamadaVista& v : l)
            orden << v.procedimiento + (v.procedimiento.endsWith("Tmp_Alta") ? ":" + v.argumentos.value(2) : QString());
        // First the temporary rows left from before are removed, then one is added for each tick,
        // and the template comes last, because its procedure takes the rows gathered. In any other
        // order it would store an old or incomplete set. The codes go in the order of the grid,
        // not of the clicks.
        QCOMPARE(orden, QStringList(
                            {"Servicios_Info_Plantilla_Caract_Tmp_Baja", "Servicios_Info_Plantilla_Caract_Tmp_Alta:1",
                             "Servicios_Info_Plantilla_Caract_Tmp_Alta:3", "Servicios_Info_Plantilla_Caract_Tmp_Alta:4",
                             "Servicios_Info_Plantilla_Caract_Tmp_Alta:9", "Servicios_Info_Plantillas_Alta"}));
        // The last argument tells the procedure whether it adds or modifies; "M" is for the
        // existing template.
        QCOMPARE(l.last().argumentos.last(), QString("M"));
        // From 1, 2, 3, taking out 2 and adding 4 and 9. The inner query sorts the rows so that
        // the joined text comes out in a fixed order.
        QCOMPARE(p.Valor("SELECT group_concat(Caracteristica, ',') FROM (SELECT * FROM Servicios_InfoPlantillasCaract "
                         "WHERE Empresa = 'ZOL' AND Codigo = 'WI' ORDER BY Caracteristica)"),
                 QString("1,3,4,9"));
        QVERIFY(lista.property("Exito").toBool());
    }

    void verTodasPideElCodigoYUnaPlantillaNuevaSinMarcas()
    {
        CatalogosDePrueba p;
        LlamadorPrueba lista;
        auto e = std::make_unique<frmInfoPlantillasABM>(&lista);
        e->Empresa = "ZOL";
        e->TipoOperacion = 0;
        e->Cargar();
        e->chkTodasCaract->click();
        // Without a code there is no template to match the characteristics with, so the box is
        // refused and goes back to unticked.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe completar el Codigo de Plantilla"});
        QVERIFY(!e->chkTodasCaract->isChecked());
        Pruebas::LimpiarGanchos();
        e->GrabarPlantilla();
        e->fpDescripcion->setText("Sin marcas");
        e->fpCodigo->setText("SM");
        p.odbc.Textos.clear();
        e->GrabarPlantilla();
        // With no ticks there is nothing to add to the temporary rows, yet the template is still
        // saved.
        QCOMPARE(p.Llamadas("Servicios_Info_Plantilla_Caract_Tmp_Alta").size(), 0);
        QCOMPARE(p.Valor("SELECT Descripcion FROM Servicios_InfoPlantillas WHERE Empresa = 'ZOL' AND Codigo = 'SM'"),
                 QString("Sin marcas"));
        // A second planner adding the same code is refused.
        Pruebas::LimpiarGanchos();
        // The second editor is loaded like the first and then given the same code, so it is the
        // save that has to notice the repetition.
        auto otro = std::make_unique<frmInfoPlantillasABM>(&lista);
        otro->Empresa = "ZOL";
        otro->Cargar();
        otro->fpCodigo->setText("SM");
        otro->fpDescripcion->setText("Otra");
        otro->GrabarPlantilla();
        // The stored template keeps its description; the message names the code and the company so
        // that the planner knows which one is taken.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ya existe la plantilla SM en la empresa ZOL"});
    }

    void laListaDePlantillas()
    {
        CatalogosDePrueba p;
        frmInfoPlantillas w;
        w.Cargar();
        QCOMPARE(w.cmbEmpresas->currentText().left(3), QString("ZOL"));
        // Choosing a company does not search: the grid stays empty until Buscar is pressed.
        QCOMPARE(w.grdPlantilla->MaxRows(), 0);
        w.cmbEmpresas->setEditText("RPA");
        // Text set from code is not matched against the list by itself; this call does what
        // leaving the field does for a typed code.
        FuncionesVarias::ComboValidarCodigo(w.cmbEmpresas);
        w.cmdBuscar->click();
        QCOMPARE(w.grdPlantilla->MaxRows(), 2);
        const int tur = FilaDe(w.grdPlantilla, "TUR");
        w.grdPlantilla->SetActiveCell(2, tur);
        // The window updates its button when the grid says that the cell has changed. The signal
        // is emitted by hand, from cell 1, 1 to column 2 of TUR's row.
        Q_EMIT w.grdPlantilla->LeaveCell(1, 1, 2, tur, nullptr);
        QCOMPARE(w.cmdAnular->text(), QString("Ac&tivar"));
        w.cmdModificar->click();
        // A cancelled template has to be activated before it can be changed, and the refusal comes
        // without opening the editor.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No puede modificar una Planilla anulada"});
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.cmdAnular->click();
        // The earlier refusal is still among the recorded texts, so the question is looked for
        // within the list instead of compared with all of it.
        QVERIFY(Pruebas::TextosMostrados().contains("¿Está seguro de activar a la plantilla seleccionada?"));
        QCOMPARE(p.Valor("SELECT Anulado FROM Servicios_InfoPlantillasDatos WHERE Empresa = 'RPA' AND Codigo = 'TUR'"),
                 QString("0"));
        w.cmbEmpresas->setEditText("");
        Pruebas::LimpiarGanchos();
        w.cmdBuscar->click();
        // An empty company must be refused before searching.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar una empresa válida"});
    }

    void lasCaracteristicas()
    {
        CatalogosDePrueba p;
        frmInfoCaracteristica w;
        w.Cargar();
        // The list has cancelled rows too, so ten here against the nine offered in a template.
        QCOMPARE(w.grdCaracteristica->MaxRows(), 10);
        const int anulada = FilaDe(w.grdCaracteristica, "10");
        w.grdCaracteristica->SetActiveCell(2, anulada);
        Q_EMIT w.grdCaracteristica->LeaveCell(1, 1, 2, anulada, nullptr);
        // Row 10 is the cancelled one, so the button offers to activate it.
        QCOMPARE(w.cmdAnular->text(), QString("Ac&tivar"));
        w.cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No puede modificar una Caracteristica anulada"});
        // Adding sends an empty code and "A"; the database numbers it.
        Plataforma::GanchoModal::Guionar("frmInfoCaracteristicaABM", [](QWidget* d) {
            auto* e = qobject_cast<frmInfoCaracteristicaABM*>(d);
            // There is no code to show when adding, since it does not exist until the database
            // gives it.
            QVERIFY(!e->fpCodigo->isVisible());
            e->fpDescripcion->setText("Snacks");
            e->fpComentario->setPlainText("Dulces y salados");
            e->cmdAceptar->click();
        });
        p.odbc.Textos.clear();
        w.cmdAgregar->click();
        const QList<LlamadaVista> alta = p.Llamadas("Servicios_Info_Caract_Alta");
        QCOMPARE(alta.size(), 1);
        // The empty code, the two texts typed, the user and the operation. Any other order would
        // store the texts in the wrong columns.
        QCOMPARE(alta[0].argumentos, QStringList({"", "Snacks", "Dulces y salados", "SUPERV", "A"}));
        // The list has to load itself again after the editor closes, with no further action by the
        // user.
        QCOMPARE(w.grdCaracteristica->MaxRows(), 11);
        QCOMPARE(p.Valor("SELECT Codigo FROM Servicios_InfoCaracteristicas WHERE Descripcion = 'Snacks'"),
                 QString("11"));
        // The consult mode shows only Volver; a code with leading zeros reaches the server without them.
        Plataforma::GanchoModal::Guionar("frmInfoCaracteristicaABM", [](QWidget* d) {
            auto* e = qobject_cast<frmInfoCaracteristicaABM*>(d);
            QVERIFY(e->cmdVolver->isVisible());
            QVERIFY(!e->cmdAceptar->isVisible());
            // The whole frame is disabled, so no field can be edited, and with Aceptar hidden
            // there is no way to save from here.
            QVERIFY(!e->fraDatos->isEnabled());
            QCOMPARE(e->fpDescripcion->text(), QString("Enchufes"));
        });
        w.grdCaracteristica->SetActiveCell(2, FilaDe(w.grdCaracteristica, "2"));
        w.cmdConsultar->click();
        // The addition and the consultation opened the editor; the refused modification of the
        // cancelled row did not.
        QCOMPARE(Plataforma::GanchoModal::Abiertas().count("frmInfoCaracteristicaABM"), 2);
        // An active row is cancelled after the question; a No leaves it.
        const int activa = FilaDe(w.grdCaracteristica, "2");
        w.grdCaracteristica->SetActiveCell(2, activa);
        Q_EMIT w.grdCaracteristica->LeaveCell(1, 1, 2, activa, nullptr);
        QCOMPARE(w.cmdAnular->text(), QString("An&ular"));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        w.cmdAnular->click();
        // With a No the question is the only text and the row is untouched; the same click with a
        // Yes then cancels it.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro de anular a la Caracteristica seleccionada?"});
        QCOMPARE(p.Valor("SELECT Anulado FROM Servicios_InfoCaracteristicas WHERE Codigo = 2"), QString("0"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.cmdAnular->click();
        QCOMPARE(p.Valor("SELECT Anulado FROM Servicios_InfoCaracteristicas WHERE Codigo = 2"), QString("1"));
    }

    void elArbolDeLaPlantilla()
    {
        CatalogosDePrueba p;
        // The window calls a fixed procedure. Its name is changed in the text on the way out so
        // that a tree made for the test answers, with levels that the demo templates do not have.
        p.odbc.Reescribir = [](const QString& t) {
            return QString(t).replace("Servicios_Info_Plantilla_Caract_Consulta", "Prueba_ArbolPlantilla");
        };
        frmConsultaInfoPlantillas w;
        w.Aplicacion = 1;
        w.Empresa = "ZOL";
        w.CodigoPlantilla = "PRE";
        w.Cargar();
        QCOMPARE(w.trvActual->topLevelItemCount(), 2);
        QTreeWidgetItem* primera = w.trvActual->topLevelItem(0);
        QCOMPARE(primera->text(0), QString("Primera"));
        // The format of each node comes from the answer: the root is red, 8 points, with an icon,
        // and its child below blue, 7 points, without one.
        QCOMPARE(primera->foreground(0).color(), QColor(255, 0, 0));
        QCOMPARE(primera->font(0).pointSize(), 8);
        QVERIFY(!primera->font(0).bold());
        QVERIFY(!primera->icon(0).isNull());
        QCOMPARE(primera->childCount(), 1);
        QTreeWidgetItem* hija = primera->child(0);
        QCOMPARE(hija->text(0), QString("Hija de la primera"));
        QCOMPARE(hija->foreground(0).color(), QColor(0, 0, 255));
        QCOMPARE(hija->font(0).pointSize(), 7);
        QVERIFY(hija->icon(0).isNull());
        QCOMPARE(w.trvActual->topLevelItem(1)->childCount(), 1);
        // These two codes must not get a node in the tree.
        QVERIFY(!w.Nodo("VACIA"));
        QVERIFY(!w.Nodo("V1"));
        QCOMPARE(w.lblTituloPlantilla->text(), QString("Característica - Plantilla de prueba"));
        QCOMPARE(w.lblPlantilla->text(), QString("Su comentario"));
        // The window is not shown in this test, so isVisible would be false in any case;
        // isVisibleTo tells whether the panel would appear along with its window.
        QVERIFY(!w.panFondo->isVisibleTo(&w));

        // The demo template: one red node per characteristic, its comment below in blue.
        p.odbc.Reescribir = nullptr;
        frmConsultaInfoPlantillas demo;
        demo.Aplicacion = 1;
        demo.Empresa = "ZOL";
        demo.CodigoPlantilla = "CAT";
        demo.Cargar();
        // With the rewriting off, the real procedure answers: four characteristics make four
        // roots.
        QCOMPARE(demo.trvActual->topLevelItemCount(), 4);
        QCOMPARE(demo.lblTituloPlantilla->text(), QString("Característica - Catering a bordo"));
    }

    void elSelectorDeClase_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("adicional") << "AD"
                                   << "Clase (serv. Adicional)";
        QTest::newRow("eventual") << "EV"
                                  << "Clase (serv. Eventual)";
        QTest::newRow("desdoble") << "DD"
                                  << "Clase (serv. Desdoble)";
        // A type that is none of the three gets the plain label instead of an empty one.
        QTest::newRow("otro") << "XX"
                              << "Clase";
    }
    void elSelectorDeClase()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, etiqueta);
        CatalogosDePrueba p;
        frmServicioClase w;
        w.Empresa = "ZOL";
        w.ServicioClaseOriginal = "CAM";
        w.TipoOperacion = tipo;
        w.PermisoModificarClase = true;
        // Design prepares the window from the four properties, so they are set first; its result
        // tells whether the window can be used.
        QVERIFY(w.Design());
        QCOMPARE(w.lblServicioClaseNueva->text(), etiqueta);
        QCOMPARE(w.txtServicioClaseOriginal->text(), QString("CAM Cama"));
        // The proposal is the company's default class, not the original one, which is shown beside
        // it for reference.
        QCOMPARE(w.cmbServicioClase->currentText().left(3), QString("SEM")); // the default class
        w.cmbServicioClase->setEditText("XYZ");
        w.cmdAgregar->click();
        // A code that is not in the list gives one message and leaves the result empty, which the
        // caller reads as no choice made.
        QCOMPARE(w.GetServicioClase(), QString());
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        w.cmbServicioClase->setEditText("EJE");
        w.cmdAgregar->click();
        QCOMPARE(w.GetServicioClase(), QString("EJE"));
        w.cmdCancelar->click();
        // Cancelling after an accepted choice has to erase it, or the caller would go on with EJE.
        QCOMPARE(w.GetServicioClase(), QString());
    }

    // A class code typed over the default and accepted at once, with the
    // mouse or by the button's letter, is the class returned; a code of no
    // class is refused.
    void elSelectorTomaUnCodigoTecleado_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("porLetra");
        QTest::addColumn<QString>("clase");
        for (const bool porLetra : {false, true}) {
            const char* como = porLetra ? "Alt+A" : "clic";
            // addRow builds the name in printf style, so each code appears once per way of
            // accepting and a failure says which of the two it was.
            QTest::addRow("CAM, %s", como) << "CAM" << porLetra << "CAM";
            // Lower case is accepted, but the class returned is the code as the list has it.
            QTest::addRow("en minúsculas, %s", como) << "eje" << porLetra << "EJE";
            // An empty expected class stands for a refusal; the checks below derive the message
            // and the open window from it.
            QTest::addRow("de ninguna clase, %s", como) << "XYZ" << porLetra << "";
        }
    }
    void elSelectorTomaUnCodigoTecleado()
    {
        QFETCH(QString, tecleado);
        QFETCH(bool, porLetra);
        QFETCH(QString, clase);
        CatalogosDePrueba p;
        frmServicioClase w;
        w.Empresa = "ZOL";
        w.ServicioClaseOriginal = "SEM";
        w.TipoOperacion = "DD";
        w.PermisoModificarClase = true;
        QVERIFY(w.Design());
        QVERIFY(Usuario::Mostrar(&w));
        // Typed in the combo's line edit with nothing chosen from the list, the case where the
        // window could still hold the earlier class when the button is pressed.
        QVERIFY(Usuario::EscribirSobre(w.cmbServicioClase->lineEdit(), tecleado));
        // A letter shortcut does not move the focus as a click may, so a check that waits for the
        // field to lose it would miss the typed code.
        QVERIFY(porLetra ? Usuario::PulsarConLetra(w.cmdAgregar) : Usuario::Pulsar(w.cmdAgregar));
        QCOMPARE(w.GetServicioClase(), clase);
        // An accepted class closes the window; a refused one leaves it open for another try.
        QCOMPARE(w.isVisible(), clase.isEmpty());
        QCOMPARE(Pruebas::TextosMostrados(),
                 clase.isEmpty() ? QStringList{"Debe seleccionar una Clase de Servicio de la lista"} : QStringList());
    }

    void sinPermisoElSelectorDevuelveLaPredeterminada()
    {
        CatalogosDePrueba p;
        frmServicioClase w;
        w.Empresa = "ZOL";
        w.ServicioClaseOriginal = "EJE";
        w.TipoOperacion = "EV";
        // PermisoModificarClase is not set here, and neither the combo nor the button for choosing
        // may be used.
        QVERIFY(w.Design());
        QVERIFY(!w.cmbServicioClase->isEnabled());
        QVERIFY(!w.cmdSeleccionarServicioClase->isEnabled());
        w.cmdAgregar->click();
        // Accepting gives the default class SEM and not the service's original EJE.
        QCOMPARE(w.GetServicioClase(), QString("SEM"));
    }

    void losReportesAPdf_data()
    {
        // 0 and 1 are the routes report, whole or for a single route; 2 and 3 the journeys report,
        // for a search or a single journey; 4 the models report, run without a window.
        QTest::addColumn<int>("cual");
        QTest::addColumn<QStringList>("esperados");
        // The texts come from the heading, a group, its total and a figure, so a report that
        // printed just its titles would fail.
        QTest::newRow("rutas, todas")
            << 0 << QStringList{"Rutas",         "Usuario: SUPERV", "Ruta 40 (Ida) - Retiro - Rosario por accesos",
                                "Total ruta 40", "300.500",         "Ruta 01"};
        QTest::newRow("una ruta") << 1 << QStringList{"Ruta 41 (Vuelta)", "Total ruta 41"};
        QTest::newRow("recorridos, la búsqueda")
            << 2
            << QStringList{"Recorridos", "Recorridos ACTIVOS que incluyen a", "Recorrido 117", "Total recorrido 117"};
        QTest::newRow("un recorrido") << 3 << QStringList{"Recorrido: 117", "Recorrido 117", "Total recorrido 117"};
        QTest::newRow("modelos") << 4
                                 << QStringList{"Listado de los Modelos Habilitados", "Empresa: ZOL Zolm Bus",
                                                "Modelos"};
    }
    void losReportesAPdf()
    {
        QFETCH(int, cual);
        QFETCH(QStringList, esperados);
        CatalogosDePrueba p;
        // The folder and the PDF in it are removed when the test ends, so no run can read the file
        // of an earlier one.
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath("reporte.pdf");
        // The report a window runs goes to a PDF instead of the preview.
        auto aPdf = [&](Plataforma::ControlReporte* reporte) {
            // Set before printing, because the preview opens inside the print call. The control
            // and the path are captured by value; when the preview would appear, the same report,
            // with its parameters already in place, runs again towards the file.
            Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [reporte, pdf](QWidget*) {
                reporte->Destination = Plataforma::ControlReporte::crptToFile;
                reporte->PrintFileName = pdf;
                // A failed comparison leaves just this lambda, but Qt Test records it and the test
                // fails all the same.
                QCOMPARE(reporte->Ejecutar(), 0);
            });
        };
        if (cual <= 1) {
            frmRutas w;
            w.Empresa = "ZOL";
            w.Cargar();
            // Route 41 is made the active row in both cases: the single report has to take it, and
            // the full one has to ignore it.
            w.GR_MaeRut->SetActiveCell(1, FilaQueEmpieza(w.GR_MaeRut, 1, "41"));
            aPdf(w.Reporte.Control());
            w.ImprimirRutas(cual == 0);
            QCOMPARE(w.Reporte.Control()->StoredProcParam[0], QString()); // cleared again
        } else if (cual <= 3) {
            frmRecorridos w;
            w.Empresa = "ZOL Zolm Bus";
            w.Cargar();
            w.Co_PtoEmb->setEditText("101");
            // As with the company in the template list, the typed code is matched before the
            // search uses it.
            FuncionesVarias::ComboValidarCodigo(w.Co_PtoEmb);
            // The stop's number is looked up by its abbreviation and padded to three digits, the
            // way the combo writes its codes: 7 would become 007.
            w.Co_PtoEmb1->setEditText(p.Valor("SELECT printf('%03d', Parada) FROM Paradas WHERE Abreviatura = 'MDP'"));
            FuncionesVarias::ComboValidarCodigo(w.Co_PtoEmb1);
            w.Buscar();
            // The active row picks the journey for the single report; the search report covers
            // what the grid lists.
            w.Gr_CodReRuK->SetActiveCell(1, FilaDe(w.Gr_CodReRuK, "117"));
            aPdf(w.Reporte.Control());
            // "B" prints the journeys found by the search and "C" the active one.
            w.ImprimirRecorridos(cual == 2 ? "B" : "C");
        } else {
            Plataforma::ControlReporte reporte;
            // Gives the report its data through the application's own connection; it has to be in
            // place before Ejecutar.
            FuenteReporteAplicacion fuente(p.app);
            reporte.SetFuenteDatos(&fuente);
            reporte.ReportFileName = "ModelosReporte.Rpt";
            // The company and the filters go to the procedure by position. The formulas below are
            // texts of the form Name = 'value', and two of the expected texts, the title and the
            // company, come from them.
            reporte.StoredProcParam[0] = "ZOL";
            reporte.StoredProcParam[1] = "0";
            reporte.StoredProcParam[2] = " ";
            reporte.StoredProcParam[3] = " ";
            reporte.Formulas[0] = "Fecha = '17/12/2026'";
            reporte.Formulas[1] = "Usuario = 'SUPERV'";
            reporte.Formulas[2] = "Empresa = 'ZOL Zolm Bus'";
            reporte.Formulas[3] = "Titulo = 'Listado de los Modelos Habilitados'";
            reporte.Destination = Plataforma::ControlReporte::crptToFile;
            reporte.PrintFileName = pdf;
            QCOMPARE(reporte.Ejecutar(), 0);
        }
        const QString texto = Pruebas::TextoDePdf(pdf);
        // Checked by itself first, so that a PDF that was not written is not reported as a missing
        // heading.
        QVERIFY2(!texto.isEmpty(), "no PDF");
        for (const QString& e : esperados)
            QVERIFY2(texto.contains(e), qPrintable(e + " no está en:\n" + texto.left(1200)));
        // The texts found do not prove that the report was limited; the absence of another route
        // does.
        if (cual == 1)
            QVERIFY(!texto.contains("Ruta 40"));
        // Journey 101 has to be left out when a single one is asked for.
        if (cual == 3)
            QVERIFY(!texto.contains("Recorrido 101"));
        // A report that ran with a warning would still leave a PDF, so the recorded messages are
        // checked as well.
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
    }
};

// As the class has its Q_OBJECT in this .cpp, the .moc include has to stay after it.
ZOLM_PRUEBA(PruebaCatalogos)
#include "tst_Catalogos.moc"
