#pragma once
// The company and traffic-office filter of the guard-shift lists: a
// company combo with its "&Todas" box and picker, an office combo with its
// "T&odas" box and picker, and the label that shows the fixed office when
// the user may not choose one. An empty combo means all. A company chosen
// reloads its offices; a text that is no item is cleared when left.

#include <QObject>
#include <QString>

class CuadroCombo;
class QCheckBox;
class QLabel;
class QPushButton;
class Ventana;

class FiltroGuardias : public QObject {
    Q_OBJECT
public:
    struct Controles {
        CuadroCombo* Empresa;
        QCheckBox* TodasEmpresas;
        QPushButton* SeleccionarEmpresa;
        CuadroCombo* Oficina;
        QCheckBox* TodasOficinas;
        QPushButton* SeleccionarOficina;
        QLabel* OficinaFija;
        QString Titulo;   // of the pickers
    };
    FiltroGuardias(Ventana* ventana, const Controles& controles);

    // Whether the user may choose the office (the combo shown) or not (the label).
    void PermitirCambiarOficina(bool permite);
    bool PermiteCambiarOficina() const { return m_cambiaOficina; }
    // The session company and agency, as the lists start.
    void Iniciar();
    // The office the searches and editors take.
    QString Oficina() const;
    QString Empresa() const;
    void CargarOficinas();

Q_SIGNALS:
    // The company combo was left empty by a picker closed without a choice.
    void EmpresaVaciada();

private:
    void EmpresaElegida();
    void TodasEmpresas(bool marcada);
    void OficinaElegida();
    void TodasOficinas(bool marcada);
    void SalirEmpresa();
    void SalirOficina();
    void Marcar(QCheckBox* casilla, bool marcada);

    Ventana* m_ventana;
    Controles c;
    bool m_cambiaOficina = false;
    bool m_limpiando = false;
};
