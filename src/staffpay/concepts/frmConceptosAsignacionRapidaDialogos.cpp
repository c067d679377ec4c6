/*
 * Builds and fills three small windows, laid out in code, for the quick assignment of concepts.
 * The first two are grids filled from the application object's records, and they differ in where
 * those records come from: the errors window shows the answer that is already current, while the
 * query window runs its own call from fields its caller sets. The third holds no data and reports
 * the user's choice through Result, with two checkboxes to be read beside it. Both CargarGrilla
 * methods empty their grid first, so they can be called again on the same window.
 */
#include "frmConceptosAsignacionRapidaDialogos.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "SeleccionConceptos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"

frmConceptosAsignacionRapida_Errores::frmConceptosAsignacionRapida_Errores(QWidget* padre)
    : Ventana(padre, QStringLiteral("Conceptos"))
{
    namespace F = Formulario;
    grd = Control<vaSpread>("grd");
    auto* lblFijo = Control<QLabel>("lblFijo", QStringLiteral("Para realizar la asignación debe deseleccionar estos servicios."));
    // This text is the default and SetMensaje replaces it for another check, while lblFijo keeps
    // its wording whichever check failed.
    lblMensaje = Control<QLabel>("lblMensaje",
                                 QStringLiteral("Los siguientes servicios ya tienen algunos de los conceptos que se está intentando asignar."));
    lblMensaje->setWordWrap(true);
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    F::Poner(this, F::Columna({lblMensaje, F::Control(grd).Estira(1), lblFijo, F::Botones({}, {cmdVolver})}));
    resize(480, 360);
    grd->SetMaxCols(3);
    grd->SetMaxRows(0);
    // The names hold accented letters in places, so the tables here are read as UTF-8; row 0 of
    // the grid is its heading row.
    const std::pair<const char*, double> columnas[] = {{"Empresa", 10}, {"Servicio", 10}, {"Fecha", 16}};
    for (int c = 1; c <= 3; ++c) {
        grd->SetText(c, 0, QString::fromUtf8(columnas[c - 1].first));
        grd->SetColWidth(c, columnas[c - 1].second);
    }
    // The -1 bounds address whole columns, since the grid has no rows yet at this point.
    grd->Celdas(1, -1, 3, -1).SetTypeHAlign(AlineacionH::Centro).SetLock(true);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

void frmConceptosAsignacionRapida_Errores::SetTitulo(const QString& titulo) { setWindowTitle(titulo); }

void frmConceptosAsignacionRapida_Errores::SetMensaje(const QString& mensaje) { lblMensaje->setText(mensaje); }

// Copies the application object's current answer into the grid without calling the server. It must
// therefore run before any other query replaces that answer.
void frmConceptosAsignacionRapida_Errores::CargarGrilla()
{
    ClsAplicacion& app = *Aplicacion();
    grd->SetMaxRows(0);
    // The caller may already have moved through the records, so reading restarts at the first one.
    app.MoveFirst();
    for (int n = app.cantidad(), f = 1; f <= n; ++f, app.MoveNext()) {
        // The row has to exist before its cells are written, so the grid grows by one on each
        // pass; three records end with MaxRows at 3.
        grd->SetMaxRows(f);
        grd->SetText(1, f, app.Campo(QStringLiteral("empresa")).trimmed());
        grd->SetText(2, f, app.Campo(QStringLiteral("servicio")).trimmed());
        grd->SetText(3, f, app.Campo(QStringLiteral("fecha")).trimmed());
    }
    // An empty answer leaves no rows, and the range 1 to 0 would not be a valid block to lock.
    if (grd->MaxRows() > 0)
        grd->Celdas(1, 1, 3, grd->MaxRows()).SetLock(true);
}

frmConceptosAsignacionRapida_Consulta::frmConceptosAsignacionRapida_Consulta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Consulta de Conceptos Asignados"))
{
    namespace F = Formulario;
    auto* lblTitulo = Control<QLabel>("lblTitulo", QStringLiteral("Conceptos Asignados al Servicio"));
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    grd = Control<vaSpread>("grd");
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    F::Poner(this, F::Columna({lblTitulo, F::Fila({F::Campos({{"Servicio", lblServicio}}), F::Campos({{"Fecha", lblFecha}}), F::Estirar()}),
                               F::Control(grd).Estira(1), F::Botones({}, {cmdCancelar})}));
    resize(480, 340);
    grd->SetMaxCols(4);
    grd->SetMaxRows(0);
    const std::pair<const char*, double> columnas[] = {{"", 1.5}, {"Descripción", 16.5}, {"Valor Kms", 9}, {"Valor Hs", 9}};
    for (int c = 1; c <= 4; ++c) {
        grd->SetText(c, 0, QString::fromUtf8(columnas[c - 1].first));
        grd->SetColWidth(c, columnas[c - 1].second);
    }
    // Only the narrow first column is red; it carries the "P" mark set in CargarGrilla.
    grd->Celdas(1, -1, 1, -1).SetForeColor(Qt::red);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

// Servicio, Fecha, ServicioID and PersonalId must be set before this call: the first two are only
// displayed, the last two select the records. If the query gives nothing, the labels are still
// updated and the grid stays empty.
void frmConceptosAsignacionRapida_Consulta::CargarGrilla()
{
    lblServicio->setText(Servicio);
    lblFecha->setText(Fecha);
    grd->SetMaxRows(0);
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQL(Llamada(QStringLiteral("Personal_Servicios_Conceptos_cb_V30"))
                             .Entero(ServicioID.trimmed().toLongLong())
                             .Entero(PersonalId.trimmed().toLongLong())))
        for (int n = app.cantidad(), f = 1; f <= n; ++f, app.MoveNext()) {
            grd->SetMaxRows(f);
            grd->SetText(2, f, app.Campo(QStringLiteral("Descripcion")).trimmed());
            // The value counts only when its flag field reads 1; an empty flag converts to 0 and
            // is treated as not applying. The hours column follows the same rule.
            SeleccionConceptos::CeldaValor(grd, 3, f, app.Campo(QStringLiteral("porKilometros")).trimmed().toInt() == 1,
                                           app.Campo(QStringLiteral("KilometrosValor")));
            SeleccionConceptos::CeldaValor(grd, 4, f, app.Campo(QStringLiteral("porHoras")).trimmed().toInt() == 1,
                                           app.Campo(QStringLiteral("HorasValor")));
            // A concept that came from a template carries that template's id and is marked "P";
            // one added on its own has an empty id and gets a blank.
            grd->SetText(1, f, app.Campo(QStringLiteral("ConceptoPlantillaId")).trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral("P"));
        }
    if (grd->MaxRows() > 0)
        grd->Celdas(1, 1, 4, grd->MaxRows()).SetLock(true);
}

frmConceptosAsignacionRapida_msg::frmConceptosAsignacionRapida_msg(QWidget* padre) : Ventana(padre, QStringLiteral("Atención!"))
{
    namespace F = Formulario;
    auto* imgIcono = Control<QLabel>("imgIcono");
    imgIcono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto* lblTexto = Control<QLabel>("lblTexto", QStringLiteral("La Asignación de Conceptos se realizó exitosamente. "
                                                                "¿Desea realizar una nueva asignación?"));
    lblTexto->setWordWrap(true);
    chkConceptos = Control<QCheckBox>("chkConceptos", QStringLiteral("Conservar conceptos"));
    chkCondServ = Control<QCheckBox>("chkCondServ", QStringLiteral("Conservar datos del conductor y servicios."));
    cmdYes = Control<QPushButton>("cmdYes", QStringLiteral("Sí"));
    cmdNo = Control<QPushButton>("cmdNo", QStringLiteral("No"));
    F::Poner(this, F::Columna({F::Fila({F::Control(imgIcono).Alinea(Qt::AlignTop), F::Control(lblTexto).Estira(1)}), chkConceptos,
                               chkCondServ, F::Botones({}, {cmdYes, cmdNo})}));
    resize(420, 180);
    connect(cmdYes, &QPushButton::clicked, this, [this] { Responder(6); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { Responder(7); });
}

// The window is hidden rather than destroyed after an answer, so the previous Result must be wiped
// at each showing. Otherwise closing it without answering would repeat the last choice.
void frmConceptosAsignacionRapida_msg::showEvent(QShowEvent* e)
{
    Result = 0;
    Ventana::showEvent(e);
}

// Result is stored before hiding, so code that resumes once the window disappears already finds
// the answer. Hiding also keeps the checkboxes readable.
void frmConceptosAsignacionRapida_msg::Responder(short resultado)
{
    Result = resultado;
    hide();
}

void frmConceptosAsignacionRapida_msg::keyPressEvent(QKeyEvent* e)
{
    // Comparing the typed text rather than the key code means a combination such as Ctrl+S does
    // not count as "s", because its text is a control character.
    const QString t = e->text();
    if (t == QLatin1String("y") || t == QLatin1String("Y") || t == QLatin1String("s") || t == QLatin1String("S"))
        return Responder(6);
    if (t == QLatin1String("n") || t == QLatin1String("N"))
        return Responder(7);
    // Other keys that get here stop here and are not passed to the base class, so they neither
    // answer nor trigger its key handling.
    e->accept();
}

#include "moc_frmConceptosAsignacionRapidaDialogos.cpp"
