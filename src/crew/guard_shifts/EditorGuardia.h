#pragma once
// What the guard-shift editor and the template editor share besides their
// driver list: the company and office combos, the fixed office label, the
// grid's columns and the highlight of a proposed end.

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class ClsAplicacion;
class CuadroCombo;
class RespuestaGrabacion;
class QLabel;
class QPushButton;
class QWidget;
class Ventana;
class fpDateTime;
class vaSpread;

namespace EditorGuardia {
// Company and office combos with their pickers: a typed code selects its
// item, Enter the first item holding the text, Ctrl+S the picker, leaving
// clears a text that is no item; a company chosen reloads its offices.
// cambio runs on every change of either.
void UnirCombos(Ventana* ventana, CuadroCombo* empresa, QPushButton* buscaEmpresa, CuadroCombo* oficina,
                QPushButton* buscaOficina, const QString& titulo, const std::function<void()>& cambio);
void MostrarOficina(bool permiteCambiar, CuadroCombo* oficina, QPushButton* buscaOficina, QLabel* fija);
// Headers and widths (0: hidden) of the driver grid.
void PrepararGrilla(vaSpread* grilla, std::initializer_list<std::pair<const char*, double>> columnas);
// Cyan for an end just proposed, white otherwise.
// The start and end hours of an editor: "HH:mm" fields starting at 00:00.
void PrepararHoras(fpDateTime* desde, fpDateTime* hasta);
void PintarFin(QWidget* campo, bool propuesto);
// The code the server gives a new header of a company and office; empty when none.
QString CodigoNuevo(ClsAplicacion& app, const QString& empresa, const QString& oficina);
// Tells why the header's save was refused; yaExiste for a code in use.
void AvisarRechazo(const RespuestaGrabacion& r, const QString& yaExiste);
}
