#pragma once

#include <memory>
#include <vector>

namespace korvel_mall::gamingshop::sweet {

class MainStar;
class ProgressBar;
class ScoreBar;
class Sweet;

// What the candy game's pieces reach of the popup that holds them: the planet calls
// start and gameFinish, the candies take themselves out of _sweet and aim their effects
// at the two bars, the egg adds its points and sends the planet away.
class SweetGame {
public:
    virtual ~SweetGame() = default;
    virtual void start() = 0;
    virtual void gameFinish() = 0;

    std::vector<std::shared_ptr<Sweet>> _sweet;
    std::shared_ptr<ScoreBar> _scoreBar;
    std::shared_ptr<ProgressBar> _progressBar;
    std::shared_ptr<MainStar> _mainStar;
};

}  // namespace korvel_mall::gamingshop::sweet
