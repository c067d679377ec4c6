// Opening the designer in each mode and loading a map: its header, its cells
// formatted by their texts, the seat classes, and the size that fits.
#include "frmPlanoMicro3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/ColorWindows.h"
#include "ui/ComboQueRecarga.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmPlanoMicro3_CargaInterno {

// The width a field needs to show its text whole, as its style draws it.
int AnchoParaTexto(const QLineEdit* campo)
{
    // The frame width is 0 for a frameless field; the style adds the frame itself to the contents
    // size, so it is not added by hand below. The text must already be in the field, since it is
    // what gets measured. CargarCabecera caps the result at 4500 twips (300 pixels at 96 dpi), so
    // a longer name still scrolls.
    QStyleOptionFrame opcion;
    opcion.initFrom(campo);
    opcion.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, campo) : 0;
    const QMargins margenes = campo->textMargins();
    const QSize texto(campo->fontMetrics().horizontalAdvance(campo->text()) + 2 * 2 + margenes.left() + margenes.right() + 2,
                      campo->sizeHint().height());
    return campo->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, texto, campo).width();
}

} // namespace frmPlanoMicro3_CargaInterno
} // namespace

// The order matters: cells come first, then the header and the classes, and the size last because
// it is worked out from the cells drawn. A false from CargarCabecera leaves at once, as the window
// is already closing. cboDistribucion_Click calls this again on the same window.
bool frmPlanoMicro3::Design()
{
    if (!Cargar())
        return false;
    if (conCombo) {
        ClsAplicacion* app = Aplicacion();
        bool enMemoria = false;
        app->ComboCargarSQL(Llamada(QStringLiteral("Distribuciones_Combo")).Texto(EmpresaCodigo()), cboDistribucion,
                            enMemoria);
        // No map starts out selected; cboDistribucion_Click ignores negative indexes.
        cboDistribucion->setCurrentIndex(-1);
        cboDistribucion->show();
    }
    if (Opcion == QLatin1String("M")) {
        cmdAceptar->setText(QStringLiteral("&Modificar"));
        txtCodigo->setEnabled(false);
        Cargar_Plano();
        // Cargar_Plano only leaves blank decks when it finds no cells; an unknown code is detected
        // here.
        if (!CargarCabecera())
            return false;
        CargarCalidades(EmpresaCodigo(), QString());
    } else if (Opcion == QLatin1String("C")) {
        cmdAceptar->hide();
        cmdCancelar->hide();
        cmdVolver->show();
        // Disabling a frame disables all the controls inside it, so the decks and the header
        // fields can be looked at but not edited.
        fraAlta->setEnabled(false);
        fraBaja->setEnabled(false);
        FrPrincipal->setEnabled(false);
        grdAgregados->hide();
        picBorrar->hide();
        Cargar_Plano();
        if (!CargarCabecera())
            return false;
        CargarCalidades(EmpresaCodigo(), Distribucion.trimmed());
        cmdAplicarCalidad->setEnabled(false);
        cmdAplicarTodo->setEnabled(false);
        QuitarCeldaActiva(grdCalidades);
        grdCalidades->setEnabled(false);
        cmdColor->hide();
        cmdAplicar->hide();
        fraColor->hide();
    } else {
        // A new map has no cells to load, so this pass over the blank texts turns every cell of
        // both decks into an empty one.
        AplicarFormatoGrilla(sprPlanoAlta);
        AplicarFormatoGrilla(sprPlanoBaja);
        CargarCalidades(EmpresaCodigo(), QString());
    }
    if (!m_conColor) {
        for (QWidget* w : std::initializer_list<QWidget*>{fraColor, cmdColor, cmdAplicar})
            w->hide();
    }
    // This comes after the mode branches, so the class buttons that cboDistribucion_Click has just
    // enabled are disabled again.
    if (EsServicio) {
        for (QWidget* w : std::initializer_list<QWidget*>{chkDoble, optNormal, optIntermedia, optGrande,
                                                          cmdAplicarCalidad, cmdAplicarTodo, numMaximoParados})
            w->setEnabled(false);
    }
    QString empresa = NombreEmpresa.trimmed();
    // Without NombreEmpresa the caption takes what follows the first three characters of Empresa:
    // "012 Sur" gives "Sur". A bare "012" leaves nothing, and EmpresaCodigo() is shown instead.
    if (empresa.isEmpty())
        empresa = Empresa.mid(3).trimmed();
    FuncionesVarias::AgregarEmpresaAlTitulo(this, empresa.isEmpty() ? EmpresaCodigo() : empresa);
    ElegirTamanoPlano();
    m_disenado = true;
    return true;
}

// The header of the map into the fields; "No se encuentra el codigo" and the
// window closes when there is none.
bool frmPlanoMicro3::CargarCabecera()
{
    ClsAplicacion* app = Aplicacion();
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Distribuciones_Consulta4")).Texto(EmpresaCodigo()).Texto(Distribucion.trimmed()))) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se encuentra el codigo"));
        close();
        return false;
    }
    // A stored name longer than the field takes keeps whole.
    const int largo = int(app->Campo(QStringLiteral("txtDescripcion")).trimmed().size());
    // The limit must be raised before AsignarDatos, because a line edit cuts text to its maximum
    // length. With a limit of 30, a name of 42 characters raises it to 42; a shorter name never
    // lowers it.
    txtDescripcion->setMaxLength(std::max(txtDescripcion->maxLength(), largo));
    app->AsignarDatos(this);
    // Setting a text leaves the cursor at its end, which would scroll a long one to its tail;
    // position 0 shows its beginning.
    for (QLineEdit* campo : {static_cast<QLineEdit*>(txtDescripcion), static_cast<QLineEdit*>(txtComentario)})
        campo->setCursorPosition(0);
    // ... and is read whole.
    txtDescripcion->setMinimumWidth(
        std::min(frmPlanoMicro3_CargaInterno::AnchoParaTexto(txtDescripcion), FuncionesVarias::TwipsAPixeles(4500, this, Qt::Horizontal)));
    return true;
}

void frmPlanoMicro3::Cargar_Plano()
{
    // Each load starts as a single deck. setChecked() does not emit clicked(), so the handler is
    // called directly, here and when the second deck appears.
    chkDoble->setChecked(false);
    chkDoble_Click();
    for (vaSpread* g : {sprPlanoAlta, sprPlanoBaja})
        g->ClearRange(1, 1, g->MaxCols(), g->MaxRows());
    // Classes are kept by cell position, so those of the previous map would otherwise pass to the
    // new map's cells.
    m_calidades[0].clear();
    m_calidades[1].clear();
    ClsAplicacion* app = Aplicacion();
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Distribuciones_Butacas_Grilla2")).Texto(EmpresaCodigo()).Texto(Distribucion.trimmed())))
        return;
    // Redrawing stops only after the early return above, so a map without cells cannot leave the
    // decks frozen.
    for (vaSpread* g : {sprPlanoAlta, sprPlanoBaja})
        g->SetReDraw(false);
    app->MoveFirst();
    for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
        // toInt() gives 0 for a blank or non-numeric field, so such a record is skipped like one
        // with a position below 1.
        const int fila = app->Campo(QStringLiteral("Fila")).trimmed().toInt();
        const int col = app->Campo(QStringLiteral("Columna")).trimmed().toInt();
        if (fila < 1 || col < 1)
            continue;
        const bool alta = app->Campo(QStringLiteral("Piso")).trimmed() == QLatin1String("A");
        vaSpread* g = alta ? sprPlanoAlta : sprPlanoBaja;
        // Any deck value other than "A" goes to the lower deck, and the first such cell, even a
        // fixture, turns the second deck on.
        if (!alta && !chkDoble->isChecked()) {
            chkDoble->setChecked(true);
            chkDoble_Click();
        }
        // A cell beyond the deck grows it, its new cells empty.
        if (fila > g->MaxRows() || col > g->MaxCols()) {
            // The old limits are kept to tell new cells from old. A 5 x 15 deck receiving column
            // 7, row 16 becomes 7 x 16: rows 1 to 15 get columns 6 and 7 formatted, row 16 all
            // seven.
            const int antesFilas = g->MaxRows(), antesColumnas = g->MaxCols();
            g->SetMaxRows(std::max(fila, antesFilas));
            g->SetMaxCols(std::max(col, antesColumnas));
            for (int f = 1; f <= g->MaxRows(); ++f)
                for (int c = (f > antesFilas ? 1 : antesColumnas + 1); c <= g->MaxCols(); ++c)
                    FormatoCeldaVacia(g, f, c);
        }
        g->SetText(col, fila, app->Campo(QStringLiteral("Texto")).trimmed());
        // 255 is kColorAgregado: a fixture takes neither a class colour nor a class.
        if (app->Campo(QStringLiteral("Color")).trimmed() != QLatin1String("255")) {
            // AplicarFormatoGrilla reads this ink back and hands it to FormatoCeldaButaca, so it
            // must be set before that pass.
            g->Celda(col, fila).SetForeColor(ColorDeWindows(app->Campo(QStringLiteral("ColorCalidad"))));
            const QString calidad = app->Campo(QStringLiteral("Calidad")).trimmed();
            if (!calidad.isEmpty())
                m_calidades[size_t(Piso(g))].insert(QPoint(col, fila), calidad);
        }
    }
    AplicarFormatoGrilla(sprPlanoAlta);
    AplicarFormatoGrilla(sprPlanoBaja);
    for (vaSpread* g : {sprPlanoAlta, sprPlanoBaja})
        g->SetReDraw(true);
}

// Every cell by its text: a seat number above 0 makes a seat (its class kept),
// an empty text or any other number an empty cell, anything else a fixture.
// A saved painted cell thus comes back as a seat or a fixture.
void frmPlanoMicro3::AplicarFormatoGrilla(vaSpread* grilla)
{
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col) {
            // The seat test goes first: "12" becomes a seat, while "0" fails it but is still a
            // number, so the cell is emptied. "Bano" passes neither test and becomes a fixture.
            const QString texto = grilla->GetText(col, fila);
            if (NumeroButaca(texto) > 0)
                FormatoCeldaButaca(grilla, fila, col, ColorAWindows(grilla->Efectivo(col, fila).tinta),
                                   CalidadDeCelda(grilla, col, fila));
            else if (texto.trimmed().isEmpty() || EsNumeroButaca(texto))
                FormatoCeldaVacia(grilla, fila, col);
            else
                FormatoCeldaAgregado(grilla, fila, col);
        }
}

void frmPlanoMicro3::CargarCalidades(const QString& empresa, const QString& codigo)
{
    ClsAplicacion* app = Aplicacion();
    app->ConsultarSQLMR(false, Llamada(QStringLiteral("Distribuciones_Calidades_Consulta")).Texto(empresa).Texto(codigo),
                        false);
    if (app->HayMasResultados())
        app->CargarSQLMR(grdCalidades, false, true, Sentencia::Pendiente(), false);
    // The call itself moves to the next result, so the empty body reads off whatever is left
    // before the connection is used again.
    while (app->HayMasResultados()) {
    }
    const int filas = grdCalidades->MaxRows();
    if (filas == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{fraCalidad, grdCalidades, cmdAplicarCalidad, cmdAplicarTodo})
            w->hide();
        return;
    }
    grdCalidades->SetText(2, 0, QStringLiteral("Código"));
    grdCalidades->SetText(3, 0, QStringLiteral("Descripción"));
    grdCalidades->SetColWidth(3, 20);
    grdCalidades->Celdas(2, 1, 2, filas).SetTypeHAlign(AlineacionH::Centro).SetFontBold(true);
    // Measured after the bold is set, since bold text is wider.
    grdCalidades->SetColWidth(2, grdCalidades->MaxTextColWidth(2));
    // Column 4 carries the class colour as a Windows number; it becomes the ink of the
    // description.
    for (int fila = 1; fila <= filas; ++fila)
        grdCalidades->Celda(3, fila)
            .SetForeColor(ColorDeWindows(grdCalidades->GetText(4, fila)))
            .SetTypeHAlign(AlineacionH::Izquierda)
            .SetFontBold(true);
    // The width adds both frame edges, the scroll bar and the visible columns: 2 + 16 + 40 + 160
    // makes 218 pixels. It never goes below the width of the fixtures list.
    int ancho = 2 * grdCalidades->frameWidth() + grdCalidades->verticalScrollBar()->sizeHint().width();
    for (int col = 1; col <= grdCalidades->MaxCols(); ++col)
        if (!grdCalidades->ColHidden(col))
            ancho += grdCalidades->PixelesDeAncho(grdCalidades->ColWidth(col));
    grdCalidades->setFixedWidth(std::max(ancho, grdAgregados->width()));
}

void frmPlanoMicro3::ElegirTamanoPlano()
{
    // Both maxima run over all visible decks, so the decks share one size. 5 columns by 15 rows
    // gives 0, 4 by 18 gives 1, 8 by 10 gives 2. Columns alone decide between 1 and 2: 7 by 30
    // gives 1, and the deck grows to 30 rows.
    int mayorFila = 0, mayorColumna = 0;
    for (vaSpread* g : PisosVisibles())
        ExtensionOcupada(g, &mayorFila, &mayorColumna);
    // Without sizes to choose the decks keep the first one, grown to the cells.
    const int tamano = !m_conTamanos || (mayorFila <= 15 && mayorColumna <= 5) ? 0 : mayorColumna < 8 ? 1 : 2;
    // Cells beyond the size chosen make the deck larger: none is lost.
    DimensionarGrilla(sprPlanoAlta, tamano, true);
    // The lower deck is sized even while hidden, so it matches if it is shown later.
    DimensionarGrilla(sprPlanoBaja, tamano, true);
    DimensionarVentana(tamano);
    // Counted last, from the cells drawn, whatever the header brought for these totals.
    ContarAsientos();
}

// Another map of the company chosen in the list: it opens for modifying.
void frmPlanoMicro3::cboDistribucion_Click(int indice)
{
    // Permite() is asked before anything changes, so a refusal keeps the current map and mode.
    if (indice < 0 || !m_distribucion->Permite())
        return;
    const QString elegido = cboDistribucion->itemText(indice);
    Opcion = QStringLiteral("M");
    Empresa = Aplicacion()->Empresa;
    // The code is the first two characters of the entry: "07 Largo" gives "07".
    Distribucion = elegido.left(2).trimmed();
    // Otherwise Design would refill the list and drop the selection just made.
    conCombo = false;
    // Back from consulting: the modify mode's controls.
    cmdAceptar->show();
    cmdCancelar->show();
    cmdVolver->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{fraAlta, fraBaja, FrPrincipal, grdCalidades, cmdAplicarCalidad,
                                                      cmdAplicarTodo})
        w->setEnabled(true);
    grdAgregados->show();
    picBorrar->show();
    Design();
    CambiosGuardados();
}
