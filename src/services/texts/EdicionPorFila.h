#pragma once
// The frame of the windows that edit a ticket text row by row: a list with
// its type-ahead search line, a box with the text of the current row, the
// mark of a change, the save of that row (asked first when the row is left
// or the window closes, not on "&Grabar") and the copy of the list to the
// clipboard. Each window says how its row's text is shown and saved.

#include <functional>
#include <memory>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class clsGrilla;
class vaSpread;

class EdicionPorFila : public Ventana {
    Q_OBJECT
public:
    ~EdicionPorFila() override;

    QPushButton* cmdGrabar;
    QPushButton* cmdSalir;
    QPushButton* cmdCopiarAlPortapapeles;
    QLabel* Label7;
    QLabel* lblBusqueda;

    // False when the save failed: the edit and its mark stay.
    bool GrabarComentario(bool preguntar);
    bool Modificado() const { return m_modificado; }
    // Leaving with the row's text changed offers to save it.
    bool HayCambiosSinGuardar() const override { return m_modificado; }
    PreguntaSalida PreguntaAlSalir() const override;
    bool GuardarAlSalir() override { return GrabarComentario(false); }
    // The row whose text is shown; saves write to it.
    int FilaActual() const { return m_filaActual; }

protected:
    EdicionPorFila(QWidget* padre, const QString& titulo);

    // The commands and the search line, made after the window's own controls.
    void CrearComandos();
    // Ties the list to the search line (column 2 searched from the load), the
    // save to leaving its rows and the commands to their work.
    void Conectar(vaSpread* lista);
    bool Form_Load() override;
    void closeEvent(QCloseEvent* e) override;

    // The window's save of a row's text; false when the server did not take it.
    virtual bool GrabarFila(int fila) = 0;
    // Shows the text of a row entered.
    virtual void MostrarFila(int fila) = 0;
    // What the window stops when it closes.
    virtual void AlCerrar() {}

    // A change of the text marks the window, unless the window is filling it.
    void Cambiado();
    // Runs accion without marking anything as changed.
    void SinMarcar(const std::function<void()>& accion);
    // Saves (asked first) and sorts the list by the column; false when the
    // save failed and nothing was sorted.
    bool OrdenarLista(int col);

    vaSpread* m_lista = nullptr;
    std::unique_ptr<clsGrilla> m_buscador;
    bool m_modificado = false;
    bool m_mostrando = false;
    int m_filaActual = 0;

private:
    void FilaDejada(int fila, int nuevaFila, bool* cancelar);
};
