/*
 * Free functions that work on the caller's grid, button and application object and keep no state
 * of their own. The functions that read answers depend on the order in which the caller's
 * procedure sends them, since each call takes the next one.
 */
#include "ListaGuardias.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/clsGrilla.h"

void ListaGuardias::PrepararGrilla(vaSpread* g, std::initializer_list<std::pair<const char*, double>> columnas,
                                   std::initializer_list<int> ocultas, int colAnulado, std::initializer_list<int> centradas)
{
    int c = 1;
    for (const auto& [titulo, ancho] : columnas) {
        g->SetText(c, 0, QLatin1String(titulo));
        // A positive width is a minimum that grows to fit the heading: 20 with a heading measuring
        // 24 gives 24. The heading must therefore be set first.
        g->SetColWidth(c, ancho > 0 ? std::max(ancho, g->MaxTextColWidth(c)) : 0);
        ++c;
    }
    for (int oculta : ocultas)
        g->SetColHidden(oculta, true);
    g->Celdas(colAnulado, -1, colAnulado, -1).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetTypeCheckText(QString());
    for (int centrada : centradas)
        g->Celdas(centrada, -1, centrada, -1).SetTypeHAlign(AlineacionH::Centro);
}

void ListaGuardias::Llenar(ClsAplicacion& app, bool hay, vaSpread* g, std::initializer_list<const char*> columnas,
                           int colAltaUsuario, clsGrilla& buscador)
{
    g->SetReDraw(false);
    g->SetMaxRows(0);
    // With hay false the loop never starts, so a failed query leaves an empty grid instead of the
    // previous rows.
    for (int fila = 1; hay && fila <= app.cantidad(); ++fila, app.MoveNext()) {
        g->SetMaxRows(fila);
        int c = 1;
        for (const char* columna : columnas) {
            const QString v = app.Campo(QLatin1String(columna));
            g->SetText(c, fila, c == colAltaUsuario ? v.trimmed() : v);
            ++c;
        }
    }
    g->SetReDraw(true);
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    if (g->MaxRows() > 0) {
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
        g->SetActiveCell(1, 1);
    }
}

QString ListaGuardias::Dato(const vaSpread* g, int columna)
{
    const int fila = g->ActiveRow();
    // The active row can lie on the heading or past the last row once the grid has shrunk; both
    // give an empty text.
    if (fila < 1 || fila > g->MaxRows())
        return QString();
    return g->GetText(columna, fila);
}

void ListaGuardias::ActualizarBotonAnular(vaSpread* g, QPushButton* anular, int colAnulado, int fila)
{
    // An empty grid leaves the button as it was.
    if (g->MaxRows() < 1)
        return;
    const int f = fila > 0 ? fila : g->ActiveRow();
    // Only "0" counts as active; a blank or any other value offers to reactivate.
    const bool activa = g->GetText(colAnulado, f).trimmed() == QLatin1String("0");
    anular->setText(activa ? QStringLiteral("Anula&r") : QStringLiteral("Activa&r"));
    anular->setIcon(QApplication::style()->standardIcon(activa ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogApplyButton));
}

// On false, valor keeps what the caller put in it, so a default set beforehand survives. Text that
// is not a number converts to 0 and switches it off.
bool ListaGuardias::SiguientePermiso(ClsAplicacion& app, const char* columna, bool* valor)
{
    if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return false;
    *valor = app.Campo(QLatin1String(columna)).toDouble() > 0;
    return true;
}

// anulado is the row's present state, not the wanted one: "0" with "guardia" asks whether to
// "Anular la guardia". Answering anything but yes also returns true, so true does not prove that
// the row changed.
bool ListaGuardias::Anular(QWidget* ventana, ClsAplicacion& app, const QString& procedimiento, const QString& nombre,
                           const QString& id, const QString& anulado)
{
    const QString verbo = anulado == QLatin1String("1") ? QStringLiteral("Activar") : QStringLiteral("Anular");
    if (Plataforma::MsgBox(QStringLiteral("¿Esta Seguro que desea ") + verbo + QStringLiteral(" la ") + nombre
                               + QStringLiteral(" seleccionada?"),
                           vb::vbQuestion | vb::vbYesNo, QStringLiteral("Atención"), ventana)
        != vb::vbYes)
        return true;
    const int retorno = app.EjecutarSQL(Llamada::ConRetorno(procedimiento).Texto(id).Texto(anulado).Texto(app.Usuario));
    // Zero is success; -1 marks the failure already shown.
    if (retorno != 0) {
        // A failure the driver showed already is not followed by a second message.
        if (retorno != -1)
            Plataforma::MsgBox(QStringLiteral("Error al realizar la operación."), vb::vbInformation,
                               QStringLiteral("Atención!"), ventana);
        return false;
    }
    Plataforma::MsgBox(QStringLiteral("La ") + nombre
                           + (anulado == QLatin1String("0") ? QStringLiteral(" se Anuló con Exito.") : QStringLiteral(" se Activó con Exito.")),
                       vb::vbInformation, QString(), ventana);
    return true;
}
