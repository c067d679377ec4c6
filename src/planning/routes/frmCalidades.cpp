/*
 * Lists a company's qualities in a grid and opens the editor over it to add or modify one. Empresa
 * must be set before Form_Load, which uses it for the title and for the query. The editor reports
 * back through Exito, and the list is reloaded just when that flag is true. The colour numbers
 * stay in the grid as cell text, hidden by the paint, and the editor reads them there to find
 * duplicates.
 */
#include "frmCalidades.h"

#include <QEvent>
#include <QPushButton>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmCalidadesABM.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmCalidades::frmCalidades(QWidget* padre)
    : Ventana(padre, QStringLiteral("Calidad"), QStringLiteral("Planificacion Calidades"))
{
    GR_MaeCal = Control<vaSpread>("GR_MaeCal");
    B_CalAgr = Control<QPushButton>("B_CalAgr", QStringLiteral("&Agregar"), QStringLiteral("Actualizar"));
    B_CalMod = Control<QPushButton>("B_CalMod", QStringLiteral("&Modificar"), QStringLiteral("Actualizar"));
    B_CalVol = Control<QPushButton>("B_CalVol", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(GR_MaeCal).Estira(1), F::Botones({B_CalAgr, B_CalMod}, {B_CalVol})}));
    resize(620, 380);
    connect(B_CalAgr, &QPushButton::clicked, this, [this] { AbrirEditor(false); });
    connect(B_CalMod, &QPushButton::clicked, this, [this] { AbrirEditor(true); });
    connect(B_CalVol, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* b : {B_CalAgr, B_CalMod, B_CalVol})
        b->installEventFilter(this);
}

bool frmCalidades::eventFilter(QObject* objeto, QEvent* evento)
{
    // Hovering a button gives it the focus. The comparison with the three buttons comes first, so
    // the cast is made on nothing but a button, and the event still goes on to the base class.
    if (evento->type() == QEvent::Enter && (objeto == B_CalAgr || objeto == B_CalMod || objeto == B_CalVol))
        static_cast<QWidget*>(objeto)->setFocus();
    return Ventana::eventFilter(objeto, evento);
}

bool frmCalidades::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    CargarCalidades();
    return true;
}

QColor frmCalidades::ColorDeNumero(qint64 numero)
{
    // The lowest byte is red, the next green, the third blue, and higher bits are dropped: 33023
    // is 255 + 256 * 128, which gives R 255, G 128, B 0.
    return QColor(int(numero & 0xFF), int((numero >> 8) & 0xFF), int((numero >> 16) & 0xFF));
}

void frmCalidades::CargarCalidades()
{
    Aplicacion()->CargarSQL(
        GR_MaeCal, Llamada(QStringLiteral("Calidades_Grilla2")).Texto(Empresa), false, true);
    PintarColores();
}

void frmCalidades::PintarColores()
{
    QString titulo = QStringLiteral("Color");
    const int col = FuncionesVarias::GrillaBuscarColumna(GR_MaeCal, titulo);
    if (col < 1)
        return;
    for (int f = 1; f <= GR_MaeCal->MaxRows(); ++f) {
        const QColor color = ColorDeNumero(GR_MaeCal->GetText(col, f).trimmed().toLongLong());
        // Text and background get the same colour, so the number disappears from view but GetText
        // still returns it. A cell that holds no number reads as 0 and is painted black.
        GR_MaeCal->Celda(col, f).SetBackColor(color).SetForeColor(color);
    }
}

QString frmCalidades::CodigoCalidadSeleccionada() const
{
    const int fila = GR_MaeCal->ActiveRow();
    return fila > 0 ? FuncionesVarias::GrillaDatoLeer(GR_MaeCal, QStringLiteral("Codigo"), fila).value_or(QString())
                    : QString();
}

void frmCalidades::AbrirEditor(bool modificar)
{
    // Reset first, so that a true left by an earlier edit cannot trigger a reload.
    Exito = false;
    // The list must be the parent: the editor casts parentWidget() to frmCalidades to compare
    // colours.
    auto editor = std::make_unique<frmCalidadesABM>(this);
    editor->Fijar("Empresa", Empresa).Fijar("OpcionCalidad", modificar ? QStringLiteral("M") : QStringLiteral("A"));
    if (modificar)
        editor->Fijar("CodigoCalidad", GR_MaeCal->MaxRows() > 0 ? CodigoCalidadSeleccionada() : QString());
    Plataforma::MostrarModal(editor.get());
    // The editor is destroyed before the grid it reads from is reloaded.
    editor.reset();
    if (Exito)
        FuncionesVarias::GrillaRecargar(GR_MaeCal, {QStringLiteral("Codigo")}, [this] { CargarCalidades(); });
}

ZOLM_VENTANA(frmCalidades)

#include "moc_frmCalidades.cpp"
