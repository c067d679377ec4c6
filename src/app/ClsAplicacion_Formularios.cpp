// Form binding of the application object: the design-procedure loader, the
// first buffered row into the window's controls and back, and buffer cells
// by column name. Controls belong to a column when their objectName equals
// its name without regard to case; option buttons that share a name form a
// group whose members are taken in the window's order; a control's Tag is its
// "Tag" property.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>

#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"
#include "platform/CampoNumerico.h"
#include "platform/Casilla.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"

namespace ClsAplicacion_FormulariosInterno {

// Stands for "no date" in both directions: AsignarControl turns this text into an empty date
// field, and LeerControl writes it back for an empty one, so an untouched field returns what it
// was loaded from.
const QString kFechaVacia = QStringLiteral("01/01/1900");

QString Tag(const QWidget* w) { return w->property("Tag").toString(); }

// VB's Val: the number at the start of a text, 0 when there is none.
double NumeroInicial(const QString& texto)
{
    // Leading blanks, one sign, digits and a decimal point are taken and the rest is dropped: "3x"
    // gives 3, " -.5" gives -0.5, "12,5" gives 12. There is no exponent part, so "1e3" gives 1.
    // The match includes the leading blanks, hence the trim before the conversion.
    static const QRegularExpression numero(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+))"));
    const auto m = numero.match(texto);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}

// LeerControl sends its text values through here, so a control left empty puts one blank into the
// buffer and not an empty text.
QString BlancoSiVacio(const QString& texto) { return texto.isEmpty() ? QStringLiteral(" ") : texto; }

// qobject_cast also accepts derived classes, so a test for a base class is true for its subclasses
// too. That is why the order of the table in TipoDeWidget matters.
template <class T>
bool Es(const QWidget* w)
{
    return qobject_cast<const T*>(w) != nullptr;
}

bool EsMascara(const QWidget* w)
{
    // A line edit counts as masked when it has an input mask. The test must come before the plain
    // QLineEdit one, which would accept the same widget and have its text trimmed.
    const auto* e = qobject_cast<const QLineEdit*>(w);
    return e && !e->inputMask().isEmpty();
}

// A single control's kind; the typed fields (fpText is a plain edit field)
// before the edit field they derive from.
ClsAplicacion::TipoControl TipoDeWidget(const QWidget* w)
{
    using T = ClsAplicacion::TipoControl;
    // The first test that accepts the widget decides its kind. The static_casts in AsignarControl,
    // LeerControl and LevantarDatos rely on this mapping, so a new entry must keep each kind tied
    // to the classes those methods cast to.
    static const std::pair<bool (*)(const QWidget*), T> tipos[] = {
        {Es<vaSpread>, T::Grilla},         {Es<QComboBox>, T::Combo},
        {Es<QCheckBox>, T::Casilla},       {Es<QLabel>, T::Etiqueta},
        {Es<fpDateTime>, T::Fecha},        {Es<CampoNumerico>, T::Numero},
        {EsMascara, T::Mascara},           {Es<QLineEdit>, T::Texto},
        {Es<QPlainTextEdit>, T::Texto},
    };
    for (const auto& [es, tipo] : tipos)
        if (es(w))
            return tipo;
    // Buttons, frames and the like end here. AsignarControl accepts such a control without doing
    // anything, while LeerControl reports it as unknown.
    return T::Otro;
}

} // namespace ClsAplicacion_FormulariosInterno

// Gathers every descendant of the window with the given name, at any depth, and derives one kind
// for them together. No window, an empty name or no match gives an empty member list, which
// callers test before they use the kind. The window keeps ownership of the widgets.
ClsAplicacion::Interno::ControlVentana ClsAplicacion::Interno::BuscarControl(QWidget* ventana, const QString& nombre)
{
    using namespace ClsAplicacion_FormulariosInterno;
    ControlVentana control;
    // Widgets without an objectName have an empty one, so an empty name would match all of them.
    if (!ventana || nombre.isEmpty())
        return control;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (w->objectName().compare(nombre, Qt::CaseInsensitive) == 0)
            control.miembros << w;
    }
    if (control.miembros.isEmpty())
        return control;
    // A single radio button is a group of one. Several widgets under one name form a group if all
    // are radio buttons; a label and an edit field that share a name become Otro, because no
    // single cast would fit them.
    QWidget* w = control.miembros.first();
    if (control.miembros.size() > 1 || qobject_cast<QRadioButton*>(w))
        control.tipo = std::all_of(control.miembros.begin(), control.miembros.end(),
                                   [](QWidget* m) { return qobject_cast<QRadioButton*>(m) != nullptr; })
                           ? TipoControl::Opciones
                           : TipoControl::Otro;
    else
        control.tipo = TipoDeWidget(w);
    return control;
}

// ---- design procedures

void ClsAplicacion::CargarControlesMR(QWidget* unFormulario, const Sentencia& sSql, bool TerminarConexion)
{
    // The statement is passed here and nowhere else; the later steps pass Sentencia::Pendiente()
    // and go on with the results of this same call.
    if (!ConsultarSQLMR(false, sSql, false))
        return;   // the driver's message has been shown
    for (;;) {
        // Each turn starts on a row whose NombreControl says what follows: a control to fill,
        // "AsignarDatos" for the row that fills the window, or "FinAsignar" for the end. The two
        // markers are compared with regard to case, the control names are not.
        const QString nombre = Campo(QStringLiteral("NombreControl"));
        if (nombre == QLatin1String("FinAsignar"))
            return;
        if (!HayMasResultados())
            return;
        if (nombre == QLatin1String("AsignarDatos")) {
            // A call that failed after this row gives the window nothing.
            if (!ConsultarSQLMR(TerminarConexion, Sentencia::Pendiente(), false) && RetornoEjecucion() == Db::SQL_ERROR)
                return;
            // A false answer without SQL_ERROR still gets here. With checking on, each column that
            // finds no control or is refused by it gives a message.
            AsignarDatos(unFormulario, true);
            if (TerminarConexion)
                return;
        } else {
            // Grids and combos go to their own loaders. Another kind of control is left as it is
            // and the loop goes on.
            const Interno::ControlVentana control = d->BuscarControl(unFormulario, nombre);
            if (control.miembros.isEmpty())
                Plataforma::MostrarMensaje(QStringLiteral("No se encontro el control: ") + nombre);
            else if (control.tipo == TipoControl::Grilla)
                CargarSQLMR(static_cast<vaSpread*>(control.miembros.first()), false, true, Sentencia::Pendiente(), false);
            else if (control.tipo == TipoControl::Combo)
                ComboCargarSQLMR(static_cast<QComboBox*>(control.miembros.first()), Sentencia::Pendiente());
        }
        if (!HayMasResultados())
            return;
        // Brings up the next row with a NombreControl, which the top of the loop reads.
        ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    }
}

// ---- row 1 into the controls

bool ClsAplicacion::Interno::AsignarControl(const ControlVentana& control, const QString& v)
{
    using namespace ClsAplicacion_FormulariosInterno;
    QWidget* w = control.miembros.value(0);
    // The result is false when the control refuses the value: a check box number above 2, or a
    // typed field whose SetValue fails. AsignarDatos turns that into a message. A value that
    // matches no combo item or option button counts as done.
    switch (control.tipo) {
    case TipoControl::Texto:
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(v.trimmed());
        else
            static_cast<QPlainTextEdit*>(w)->setPlainText(v.trimmed());
        return true;
    case TipoControl::Combo: {
        auto* combo = static_cast<QComboBox*>(w);
        // Every text starts with the empty one, so without this test an empty value would select
        // the first item.
        if (v.isEmpty())
            return true;
        for (int i = 0; i < combo->count(); ++i) {
            // The value is compared with the start of the item, so "2" selects "2 - Norte". The
            // first match in list order wins; without a match the selection stays as it was.
            if (combo->itemText(i).startsWith(v)) {
                combo->setCurrentIndex(i);
                return true;
            }
        }
        return true;
    }
    case TipoControl::Casilla: {
        auto* casilla = static_cast<QCheckBox*>(w);
        // The sign is dropped and the number rounded before the range test: "-1" gives 1, "1.4"
        // gives 1, an empty text gives 0, and "2.5" gives 3, which is refused.
        const long valor = std::lround(std::abs(NumeroInicial(v)));
        if (valor > 2)
            return false;   // a check box holds 0, 1 or 2
        Plataforma::FijarValorCasilla(casilla, int(valor));
        return true;
    }
    case TipoControl::Etiqueta:
        static_cast<QLabel*>(w)->setText(v);
        return true;
    case TipoControl::Opciones:
        for (QWidget* m : control.miembros) {
            // The Tag must equal the value exactly, blanks included. If none does, the group keeps
            // its present choice.
            if (Tag(m) == v) {
                static_cast<QRadioButton*>(m)->setChecked(true);
                break;
            }
        }
        return true;
    case TipoControl::Mascara:
        // Not trimmed, unlike plain text, since blanks can hold positions of the mask.
        static_cast<QLineEdit*>(w)->setText(v);
        return true;
    case TipoControl::Numero:
        // The optional hook runs before the value is set, so that SetValue works on a field that
        // is already set up.
        if (ConfigurarCampo)
            ConfigurarCampo(w);
        return static_cast<CampoNumerico*>(w)->SetValue(v);
    case TipoControl::Fecha:
        if (ConfigurarCampo)
            ConfigurarCampo(w);
        return static_cast<fpDateTime*>(w)->SetValue(v.trimmed() == kFechaVacia ? QString() : v);
    default:
        return true;
    }
}

// Goes by the columns of the buffer, not by the controls, so a control without a column keeps its
// content. Row 1 is made current first, because ValorActual reads the current row, and it stays
// current afterwards.
void ClsAplicacion::AsignarDatos(QWidget* MyForm, bool Verificar)
{
    d->resultado.SetFilaActual(1);
    for (int c = 1; c <= d->resultado.Columnas(); ++c) {
        const QString& nombre = d->resultado.Columna(c).nombre;
        const Interno::ControlVentana control = d->BuscarControl(MyForm, nombre);
        // A missing control and a refused value both count as not done and share the message. The
        // emptiness test comes first because AsignarControl needs a first member.
        const bool hecho = !control.miembros.isEmpty() && d->AsignarControl(control, d->resultado.ValorActual(c));
        if (!hecho && Verificar)
            Plataforma::MsgBox(QStringLiteral("Error en el campo ") + nombre);
    }
}

// ---- the controls into row 1

std::optional<QString> ClsAplicacion::Interno::LeerControl(const ControlVentana& control, bool* conocido)
{
    using namespace ClsAplicacion_FormulariosInterno;
    *conocido = true;
    // Three outcomes are possible: a value to store; no value with conocido true, when there is
    // nothing to store; and no value with conocido false, when the kind cannot be read and the
    // caller gives a message.
    QWidget* w = control.miembros.value(0);
    switch (control.tipo) {
    case TipoControl::Mascara:
        return BlancoSiVacio(ReemplazarComilla(static_cast<QLineEdit*>(w)->text()));
    case TipoControl::Texto: {
        const auto* e = qobject_cast<QLineEdit*>(w);
        const QString texto = e ? e->text() : static_cast<QPlainTextEdit*>(w)->toPlainText();
        // The trim comes after the quote replacement and before the blank test, so a field with
        // nothing but blanks is stored as one blank.
        return BlancoSiVacio(ReemplazarComilla(texto).trimmed());
    }
    case TipoControl::Combo: {
        // What CodigoDe takes from the shown text is stored, whereas LevantarDatos copies the
        // whole text.
        return BlancoSiVacio(CuadroCombo::CodigoDe(static_cast<QComboBox*>(w)->currentText()));
    }
    case TipoControl::Casilla:
        return QString::number(Plataforma::ValorCasilla(static_cast<QCheckBox*>(w)));
    case TipoControl::Etiqueta:
        return BlancoSiVacio(static_cast<QLabel*>(w)->text().trimmed());
    case TipoControl::Opciones:
        // With no button checked the kind is still known, so the cell keeps its earlier value
        // without a message.
        for (QWidget* m : control.miembros)
            if (static_cast<QRadioButton*>(m)->isChecked())
                return Tag(m);
        return std::nullopt;
    case TipoControl::Numero:
        return static_cast<CampoNumerico*>(w)->Value();
    case TipoControl::Fecha: {
        const auto* fecha = static_cast<fpDateTime*>(w);
        return fecha->Vacio() ? kFechaVacia : fecha->text();
    }
    default:
        *conocido = false;
        return std::nullopt;
    }
}

// Fills row 1 from the controls by column name, so the buffer must already have its columns.
// Columns without a control keep their cell, which lets key or hidden values pass through
// unchanged.
void ClsAplicacion::Interno::LeerControlesEnFila(QWidget* ventana)
{
    resultado.SetFilaActual(1);
    // A buffer that has columns but no rows, as after a query that found nothing, gets the row the
    // values are written into.
    if (resultado.Datos().Filas() == 0)
        resultado.Datos().AgregarFila();
    const int n = resultado.Columnas();
    for (int c = 1; c <= n; ++c) {
        const ControlVentana control = BuscarControl(ventana, resultado.Columna(c).nombre);
        if (control.miembros.isEmpty())
            continue;
        bool conocido = true;
        if (const auto valor = LeerControl(control, &conocido))
            resultado.Datos().FijarValor(c, 1, *valor);
        else if (!conocido)
            Plataforma::MsgBox(QStringLiteral("Falta el tipo de datos ") +
                                   QString::fromLatin1(control.miembros.first()->metaObject()->className()),
                               vb::vbCritical);
    }
    // This runs after the loop so that it overrides what a control gave. With the columns Codigo,
    // Nombre, AltaFecha, AltaUsuario, n is 4: column 4 takes the user and column 3 today's date.
    // The position counts; the same names further left are ordinary columns.
    if (n >= 1 && resultado.Columna(n).nombre.toUpper().contains(QLatin1String("USU")))
        resultado.Datos().FijarValor(n, 1, q.Usuario);
    // Here the whole name must match, without regard to case. The test does not depend on whether
    // the last column took the user.
    if (n >= 2 && resultado.Columna(n - 1).nombre.toUpper() == QLatin1String("ALTAFECHA"))
        resultado.Datos().FijarValor(n - 1, 1, RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
}

// Reads the window into row 1 and passes that row to the stored procedure. Without Ejecuta the
// buffer is filled, nothing is sent and the result is empty; otherwise the result is that of
// EjecutarSQL.
std::optional<int> ClsAplicacion::GrabarDatos(const QString& Stored, const QString& Opcion, QWidget* MyForm,
                                              bool Ejecuta, bool)
{
    d->LeerControlesEnFila(MyForm);
    if (!Ejecuta)
        return std::nullopt;
    Llamada llamada = Llamada::ConRetorno(Stored.trimmed());
    // An empty option is not added as a parameter, so the first column then takes its place.
    if (!Opcion.isEmpty())
        llamada.Texto(Opcion);
    // Values go as text in column order, so the order of the buffer's columns has to match the
    // procedure's parameters.
    for (int c = 1; c <= d->resultado.Columnas(); ++c)
        llamada.Texto(d->resultado.Datos().Valor(c, 1));
    return EjecutarSQL(llamada);
}

// ---- further operations

void ClsAplicacion::LevantarDatos(QWidget* MyForm)
{
    using namespace ClsAplicacion_FormulariosInterno;
    // Writes into the current row, not row 1, and does nothing when there is none. The first
    // column without a control ends the copy, with the cells to its left already written.
    const int fila = d->resultado.FilaActual();
    for (int c = 1; c <= d->resultado.Columnas() && fila > 0; ++c) {
        const QString& nombre = d->resultado.Columna(c).nombre;
        const Interno::ControlVentana control = d->BuscarControl(MyForm, nombre);
        if (control.miembros.isEmpty()) {
            Plataforma::MsgBox(QStringLiteral("Error en el campo ") + nombre);
            return;
        }
        QWidget* w = control.miembros.first();
        std::optional<QString> valor;
        // Masked and typed fields are no kind this copies: their cells stay.
        switch (control.tipo) {
        case TipoControl::Texto:
            valor = qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text()
                                                 : static_cast<QPlainTextEdit*>(w)->toPlainText();
            break;
        case TipoControl::Combo:
            valor = static_cast<QComboBox*>(w)->currentText();
            break;
        case TipoControl::Casilla:
            // The leading blank is how VB's Str writes a number that is not negative: a 1 is
            // stored as " 1". VecDatoLeer trims it off again.
            valor = QLatin1Char(' ') + QString::number(Plataforma::ValorCasilla(static_cast<QCheckBox*>(w)));
            break;
        case TipoControl::Etiqueta:
            valor = static_cast<QLabel*>(w)->text();
            break;
        case TipoControl::Opciones:
            // The group counts when its column name starts with "Opt", in this case, and it has at
            // least two members; otherwise the cell stays.
            if (nombre.startsWith(QLatin1String("Opt")) && control.miembros.size() > 1)
                for (QWidget* m : control.miembros)
                    if (static_cast<QRadioButton*>(m)->isChecked()) {
                        valor = Tag(m).trimmed();
                        break;
                    }
            break;
        default:
            break;
        }
        if (valor)
            d->resultado.Datos().FijarValor(c, fila, *valor);
    }
}

// Copies a grid row into the controls, tied by column number and not by name: a control whose Tag
// is "3" shows column 3. The grid's current row and column are moved by this.
void ClsAplicacion::CargarDatos(QWidget* Form, vaSpread* Grilla, int fila)
{
    using namespace ClsAplicacion_FormulariosInterno;
    Grilla->SetRow(fila);
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        // The Tag read as a number, as "3x" is 3.
        const int col = int(std::nearbyint(NumeroInicial(Tag(w))));
        // Controls without a Tag, or with one that does not start with a number, read as 0 and are
        // passed over.
        if (col <= 0)
            continue;
        Grilla->SetCol(col);
        const QString c = Grilla->Text();
        // Typed fields take the value, so what they show is what a save sends.
        if (auto* numero = qobject_cast<CampoNumerico*>(w))
            numero->SetValue(c.trimmed());
        else if (auto* fecha = qobject_cast<fpDateTime*>(w))
            fecha->SetValue(c.trimmed());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(c.trimmed());
        if (auto* etiqueta = qobject_cast<QLabel*>(w))
            etiqueta->setText(c.trimmed());
        // The exact text "1" checks the box; any other text, "S" included, clears it.
        if (auto* casilla = qobject_cast<QCheckBox*>(w))
            casilla->setChecked(c == QLatin1String("1"));
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // A code that is not in the list is shown as typed text, which has an effect in an
            // editable combo and none in a fixed one.
            const int i = CuadroCombo::BuscarCodigo(combo, c);
            if (i >= 0)
                combo->setCurrentIndex(i);
            else
                combo->setEditText(c.trimmed());
        }
    }
}

// Columns count from 1, so 0 is free to mean "not found". If a name occurs twice, the leftmost
// column is taken.
int ClsAplicacion::Interno::ColumnaBuffer(const QString& CampoNombre) const
{
    for (int c = 1; c <= resultado.Columnas(); ++c)
        if (resultado.Columna(c).nombre.compare(CampoNombre, Qt::CaseInsensitive) == 0)
            return c;
    return 0;
}

QString ClsAplicacion::VecDatoLeer(const QString& CampoNombre)
{
    // Reading makes row 1 current, so a following VecDatoAsignar or VecDatoSumar also works on row
    // 1.
    d->resultado.SetFilaActual(1);
    const int c = d->ColumnaBuffer(CampoNombre);
    if (c == 0) {
        Plataforma::MsgBox(QStringLiteral("VecDatoLeer: Error al Leer el Campo ") + CampoNombre, vb::vbCritical);
        return QString();
    }
    return d->resultado.ValorActual(c).trimmed();
}

// Gives the column when both it and the current row exist in the buffer, otherwise a message and
// 0. The two writers below rely on this check before they touch a cell.
int ClsAplicacion::Interno::ColumnaParaAsignar(const QString& CampoNombre)
{
    const int c = ColumnaBuffer(CampoNombre);
    const int fila = resultado.FilaActual();
    if (c > 0 && fila >= 1 && fila <= resultado.Datos().Filas())
        return c;
    Plataforma::MsgBox(QStringLiteral("VecDatoAsignar: Error al Asignar en el Campo ") + CampoNombre, vb::vbCritical);
    return 0;
}

bool ClsAplicacion::VecDatoAsignar(const QString& CampoNombre, const QVariant& dato, bool busqueda)
{
    const int c = d->ColumnaParaAsignar(CampoNombre);
    if (c == 0)
        return false;
    const int fila = d->resultado.FilaActual();
    const QString actual = d->resultado.Datos().Valor(c, fila).trimmed();
    // With busqueda a filled cell is protected: a cell with "5" refuses 7 and stays, accepts 5,
    // and a blank cell takes either. Both sides are compared trimmed.
    if (busqueda && !actual.isEmpty() && actual != dato.toString().trimmed())
        return false;
    d->resultado.Datos().FijarValor(c, fila, dato.toString());
    return true;
}

bool ClsAplicacion::VecDatoSumar(const QString& CampoNombre, double dato)
{
    using namespace ClsAplicacion_FormulariosInterno;
    const int c = d->ColumnaParaAsignar(CampoNombre);
    if (c == 0)
        return false;
    const int fila = d->resultado.FilaActual();
    // A cell that does not start with a number counts as 0. Writing 15 significant digits hides
    // binary rounding: 0.1 plus 0.2 is stored as "0.3".
    const double suma = NumeroInicial(d->resultado.Datos().Valor(c, fila)) + dato;
    d->resultado.Datos().FijarValor(c, fila, QString::number(suma, 'g', 15));
    return true;
}
