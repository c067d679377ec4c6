/*
 * Asks whether to go on changing qualities when some services have qualities assigned to the
 * ticket office. Design loads the list for Empresa, Servicio and the date range, puts a tick or a
 * cross on each row and leaves in CalidadesenTaquilla whether there was any cross. The answer goes
 * back through the ModificaconCalidad property of the calling window: Form_Load sets it to false,
 * and Responder writes the button chosen and unloads.
 */
#include "frmServiciosCalidadesValidar.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosCalidadesValidarInterno {

// The column of the ticket-office qualities: its mark, and its width in characters.
constexpr int kColumnaMarca = 3;
constexpr double kAnchoMarca = 12;

// A round mark: a green tick or a red cross.
QPixmap Marca(bool bien)
{
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(bien ? QColor(0, 160, 0) : QColor(220, 0, 0));
    // The disc leaves one pixel free on each side of the 16 by 16 image, so its smoothed edge is
    // not cut off.
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (bien) {
        p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
    } else {
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
    }
    return imagen;
}

} // namespace frmServiciosCalidadesValidarInterno
} // namespace

frmServiciosCalidadesValidar::frmServiciosCalidadesValidar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Atencion"))
{
    using frmServiciosCalidadesValidarInterno::Marca;
    grdServicios = Control<vaSpread>("grdServicios");
    grdServicios->SetMaxCols(3);
    grdServicios->SetMaxRows(0);
    grdServicios->SetText(1, 0, QStringLiteral("Fecha "));
    grdServicios->SetText(2, 0, QStringLiteral("Calidades"));
    grdServicios->SetText(3, 0, QStringLiteral("Modifica (no Taquilla)"));
    // The two hidden labels only store the pictures; Design copies them into the cells.
    imgOK = Control<QLabel>("imgOK");
    imgOK->setPixmap(Marca(true));
    imgOK->hide();
    imgRojo = Control<QLabel>("imgRojo");
    imgRojo->setPixmap(Marca(false));
    imgRojo->hide();
    Image1 = Control<QLabel>("Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    Label2 = Control<QLabel>("Label2", QStringLiteral("Existen servicios a los que no se puede modificar la calidad "
                                                      "ya que tienen calidades asignadas a la taquilla"));
    Label2->setWordWrap(true);
    Label1 = Control<QLabel>("Label1", QStringLiteral("¿Desea continuar con la modificación?"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    auto* capa = new QGridLayout(this);
    capa->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
    capa->addWidget(Label2, 0, 1);
    capa->addWidget(grdServicios, 1, 1);
    capa->addWidget(Label1, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdModificar);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones, 3, 0, 1, 2);
    capa->setColumnStretch(1, 1);
    capa->setRowStretch(1, 1);
    resize(520, 380);

    connect(cmdModificar, &QPushButton::clicked, this, [this] { Responder(true); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Responder(false); });
    // A question: it holds no work.
    NoSonCambios({this});
}

// No is the answer until a button says otherwise, so closing the window by other means leaves the
// caller with false.
bool frmServiciosCalidadesValidar::Form_Load()
{
    if (Ventana* editor = Llamador())
        editor->Fijar("ModificaconCalidad", false);
    return true;
}

// Returns false only when the window cannot be loaded. A true result does not mean there were
// crosses; CalidadesenTaquilla tells that.
bool frmServiciosCalidadesValidar::Design()
{
    namespace I = frmServiciosCalidadesValidarInterno;
    // Cleared first, so that a second call does not keep the result of the previous one.
    CalidadesenTaquilla = false;
    if (!Cargar())
        return false;
    Aplicacion()->CargarControlesMR(this,
                                           Llamada(QStringLiteral("dbo.frmValidacionCalidades_Design"))
                                               .Texto(Empresa)
                                               .Texto(Servicio)
                                               .Texto(FechaDesde)
                                               .Texto(FechaHasta),
                                           false);
    // A result with fewer than three columns has nothing to mark: the list stays as loaded and the
    // flag stays false.
    if (grdServicios->MaxCols() < I::kColumnaMarca)
        return true;
    grdServicios->SetColWidth(I::kColumnaMarca, I::kAnchoMarca);
    for (int fila = 1; fila <= grdServicios->MaxRows(); ++fila) {
        // The length of the text decides, not its content: two characters or more mean the ticket
        // office and a cross, while an empty or one-character text gives a tick. It is read before
        // the cell turns into a picture.
        const bool enTaquilla = grdServicios->GetText(I::kColumnaMarca, fila).size() >= 2;
        grdServicios->Celdas(I::kColumnaMarca, fila, I::kColumnaMarca, fila)
            .SetCellType(TipoCelda::Imagen)
            .SetTypePictCenter(true)
            .SetTypePictStretch(true)
            .SetTypePictMaintainScale(true)
            .SetTypePictPicture((enTaquilla ? imgRojo : imgOK)->pixmap());
        // One such row is enough; later rows never set it back.
        if (enTaquilla)
            CalidadesenTaquilla = true;
    }
    return true;
}

// Both buttons end here. The answer is written before the window unloads, and without a calling
// window it is simply dropped.
void frmServiciosCalidadesValidar::Responder(bool modificar)
{
    if (Ventana* editor = Llamador())
        editor->Fijar("ModificaconCalidad", modificar);
    Descargar();
}

ZOLM_VENTANA(frmServiciosCalidadesValidar)

#include "moc_frmServiciosCalidadesValidar.cpp"
