/*
 * Lists the messages of one dated departure in a grid, with the chosen one written out below, and
 * opens the entry dialog to add or change them. Design does the reading: it loads the grid by
 * company, service and departure and shows the first message. The add and the change path both
 * build the dialog in DialogoComentario and run it through MostrarDialogoComentario, which keeps
 * the outcome in Exito and reloads the grid through Design again. Row selection, by click or by
 * cell move, feeds MostrarComentario.
 */
#include "frmServiciosComentarios.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "frmServiciosComentariosAlta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosComentariosInterno {
const QString kModeloCabecera = QStringLiteral("HojaRutaGenericaCabecera.rpt");
constexpr int kTipoHojaDeRuta = 1;
// Position of the order number in the result of Servicios_HojaRuta_Msg. It is fixed, unlike the
// Comentario and HojaRuta columns, which are looked up by title, so the query has to keep this
// column sixth: the reload uses it as the row key and a change sends its text as Orden.
constexpr int kColumnaOrden = 6;
} // namespace frmServiciosComentariosInterno
} // namespace

frmServiciosComentarios::frmServiciosComentarios(QWidget* padre) : Ventana(padre, QStringLiteral("Comentarios"))
{
    griComentarios = Control<vaSpread>("griComentarios");
    griComentarios->SetMaxRows(0);
    griComentarios->SetMaxCols(0);
    txtComentario = Control<QPlainTextEdit>("txtComentario");
    txtComentario->setReadOnly(true);
    txtComentario->setMaximumHeight(FuncionesVarias::TwipsAPixeles(900, this, Qt::Vertical));
    txtAgenciaDes = Control<fpText>("txtAgenciaDes");
    txtAgenciaDes->setReadOnly(true);
    QPalette amarillo = txtAgenciaDes->palette();
    amarillo.setColor(QPalette::Base, QColor(255, 255, 192));
    txtAgenciaDes->setPalette(amarillo);
    cmdAlta = Control<QPushButton>("cmdAlta", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdCabecera = Control<QPushButton>("cmdCabecera", QStringLiteral("&Cabecera"));
    cmdCabecera->hide();
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Fila({" Agencia", F::Control(txtAgenciaDes).Estira(1), F::Estirar(1)}),
                       F::Control(griComentarios).Estira(1),
                       txtComentario,
                       F::Botones({cmdAlta, cmdModificar, cmdCabecera}, {cmdVolver}),
                   }));
    // A twip is 1/1440 of an inch, so at 96 dots per inch this comes to 640 by 400 pixels.
    resize(FuncionesVarias::TwipsAPixeles(9600, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(6000, this, Qt::Vertical));

    connect(griComentarios, &vaSpread::Click, this, [this](int, int fila) { MostrarComentario(fila); });
    // A move inside the same row leaves the text as it is; a new row outside the list is turned
    // away by MostrarComentario.
    connect(griComentarios, &vaSpread::LeaveCell, this,
            [this](int, int fila, int, int nuevaFila, bool*) {
                if (nuevaFila != fila)
                    MostrarComentario(nuevaFila);
            });
    connect(cmdAlta, &QPushButton::clicked, this, &frmServiciosComentarios::AgregarComentario);
    connect(cmdModificar, &QPushButton::clicked, this, &frmServiciosComentarios::ModificarComentario);
    connect(cmdCabecera, &QPushButton::clicked, this, &frmServiciosComentarios::AbrirCabecera);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

bool frmServiciosComentarios::Form_Load()
{
    Exito = false;
    return true;
}

// Uses the application object handed over in apl; when that is null or of another class, the cast
// gives null and the global one serves instead.
ClsAplicacion* frmServiciosComentarios::App() const
{
    auto* app = qobject_cast<ClsAplicacion*>(apl);
    return app ? app : Aplicacion();
}

// Fecha comes month first, so 3/7 is 7 March; a text that does not fit the format gives an invalid
// QDateTime.
QDateTime frmServiciosComentarios::Salida() const
{
    return QDateTime::fromString(Fecha.trimmed(), QStringLiteral("M/d/yyyy H:mm"));
}

int frmServiciosComentarios::Columna(const QString& titulo) const
{
    QString nombre = titulo;
    return FuncionesVarias::GrillaBuscarColumna(griComentarios, nombre);
}

bool frmServiciosComentarios::Design()
{
    if (!Cargar())
        return false;
    txtAgenciaDes->setText(AgenciaDescripcion);
    vaSpread* g = griComentarios;
    App()->CargarSQL2(g,
                      Llamada(QStringLiteral("Servicios_HojaRuta_Msg"))
                          .Texto(Empresa)
                          .Texto(Servicio)
                          .Texto(Fecha.trimmed())
                          .Texto(QStringLiteral("S")),
                      false, true, true);
    g->SetOperationMode(ModoOperacion::Fila);
    const int colComentario = Columna(QStringLiteral("Comentario"));
    if (colComentario > 0 && g->MaxRows() > 0) {
        g->Celdas(colComentario, 1, colComentario, g->MaxRows()).SetTypeEditMultiLine(true);
        g->SetColWidth(colComentario, 45);
        g->SetRowHeight(-1, 2 * g->RowHeight(1));
    }
    txtComentario->clear();
    if (g->MaxRows() > 0) {
        g->SetActiveCell(1, 1);
        MostrarComentario(1);
    }
    DecidirCabecera();
    return true;
}

// Rows outside 1 to MaxRows, such as those of an empty grid, leave the shown text alone; callers
// that need it blank clear it first.
void frmServiciosComentarios::MostrarComentario(int fila)
{
    const int col = Columna(QStringLiteral("Comentario"));
    if (col > 0 && fila >= 1 && fila <= griComentarios->MaxRows())
        txtComentario->setPlainText(griComentarios->GetText(col, fila));
}

// Shows the header button only when the company's route sheet is set to the header model. A
// setting index of 0 counts as none, so the model is not asked for and the button stays hidden.
void frmServiciosComentarios::DecidirCabecera()
{
    namespace I = frmServiciosComentariosInterno;
    const QString empresa = Empresa.left(3).trimmed();
    bool cabecera = false;
    if (const int indice = FuncionesVarias::BuscarSeteoImpresion(empresa, I::kTipoHojaDeRuta))
        cabecera = FuncionesVarias::ObtenerModeloReporte(empresa, indice) == I::kModeloCabecera;
    cmdCabecera->setVisible(cabecera);
}

// The dialog is handed over unshown and owned by the caller, which can still fill its fields
// before MostrarDialogoComentario; only the day of the departure goes along, not the hour.
std::unique_ptr<frmServiciosComentariosAlta> frmServiciosComentarios::DialogoComentario(const QString& accion)
{
    auto alta = std::make_unique<frmServiciosComentariosAlta>(this);
    alta->apl = apl;
    alta->Empresa = Empresa;
    alta->Servicio = Servicio;
    alta->Agencia = Agencia;
    alta->AgenciaDescripcion = AgenciaDescripcion;
    alta->Fecha = Salida().date();
    alta->Accion = accion;
    return alta;
}

void frmServiciosComentarios::MostrarDialogoComentario(frmServiciosComentariosAlta& alta)
{
    if (alta.Design())
        Plataforma::MostrarModal(&alta);
    // A message added stays added whatever later dialogs do: the board searches again.
    Exito = Exito || alta.Exito;
    alta.Descargar();
    // Read again, the same message chosen (or none) and shown.
    griComentarios->SetColumnasClave({frmServiciosComentariosInterno::kColumnaOrden});
    // Design puts the active cell on row 1 while it reloads, so the text is filled again
    // afterwards from whichever row Recargar leaves active.
    griComentarios->Recargar([this] { Design(); });
    txtComentario->clear();
    MostrarComentario(griComentarios->ActiveRow());
}

void frmServiciosComentarios::AgregarComentario()
{
    MostrarDialogoComentario(*DialogoComentario(QStringLiteral("1")));
}

void frmServiciosComentarios::ModificarComentario()
{
    namespace I = frmServiciosComentariosInterno;
    vaSpread* g = griComentarios;
    const int fila = g->ActiveRow();
    if (g->MaxRows() == 0 || fila < 1 || fila > g->MaxRows()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún servicio seleccionado"));
        return;
    }
    auto alta = DialogoComentario(QStringLiteral("0"));
    // The order number tells the procedure which message to change. Text and tick are copied in
    // before the dialog's Design, whose own steps set the dates and the agency but not these two
    // values.
    alta->Orden = g->GetText(I::kColumnaOrden, fila).trimmed();
    alta->txtComentario->setText(txtComentario->toPlainText().trimmed());
    const int colHojaRuta = Columna(QStringLiteral("HojaRuta"));
    alta->chkIncluir->setChecked(colHojaRuta > 0 && g->GetText(colHojaRuta, fila).trimmed() == QLatin1String("1"));
    MostrarDialogoComentario(*alta);
}

void frmServiciosComentarios::AbrirCabecera()
{
    NEEDED::MostrarHojaDeRutaCabecera(Empresa, Servicio, Salida().toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                                      QStringLiteral("Trafico"), false);
}

ZOLM_VENTANA(frmServiciosComentarios)

#include "moc_frmServiciosComentarios.cpp"
